// The shared translation state.
//
// One object holds every variable that the driver, the lexicon, the
// tokeniser, the analysers, the rule procedures and the windows share. The
// variables keep the names the rules use, so a rule reads like its
// description. The variables of a run, of a sentence and of a word stand in
// their own groups (RunState, SentenceState, WordState) with their first
// values, so that a reset gives a whole group its first values at once (the
// Reset* functions) and a Trial puts the word's group back whole. A new
// variable of one of these lifetimes goes into its group and needs no reset
// line of its own.
//
// Slot arrays run from 0 to their upper bound; element 0 is not used. Reads
// and writes of the slot arrays go through the accessors below, which make
// an out-of-range read "false" for the rule being evaluated (driver/rule.h)
// and skip an out-of-range write.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/front_text.h"
#include "core/irregular_verb_table.h"
#include "core/ustr.h"
#include "core/word_list.h"
#include "state/direction_state.h"
#include "state/host.h"
#include "state/written_words.h"

namespace kelvor {

inline constexpr int kSlotCount = 2000;         // upper bound of the token arrays
inline constexpr int kReadingSlotCount = 1000;  // upper bound of SlotReadings
inline constexpr int kMarkLength = 2000;        // length of MarkString

// One rule that fired, for the trace of the development harness.
struct RuleFiring {
  const char* procedure;
  int rule;
  int source_index;
  std::u16string word;
};

// What a scope of rules tested together (rule.h's RuleScope) tells the trace:
// it opened; its test failed, so the rules fired in it have no act; it ended.
enum class RuleScopeEvent : char { kOpen, kRelease, kClose };

// The state of one translation run: set to these values when a run starts
// (ResetRunStart), kept from sentence to sentence.
struct RunState {
  // Above 0 once the user asked to interrupt the run.
  int StopRequested = 0;
  // The working texts while the text is split: (1) the working text while it
  // is split into sentences, (2) the user database text, (4) the layout copy.
  std::vector<std::u16string> WorkTexts = std::vector<std::u16string>(7);
  // The working text once it is split: the sentence loop takes marks from
  // its front and puts marks there, and finds each sentence in it.
  FrontText WorkingText;
  // The sentence the sentence loop is at (-1 before the first).
  int SentenceIndex = -1;
  StarList ListedUnknownWords;
  std::u16string TrackedPossessive = u"its";
  // A tracked possessive a rule set for its own sentence only, and the one
  // it replaced: the next sentence head gives the replaced one back while
  // the possessive is still the rule's (HoldPossessiveForSentence).
  std::u16string SentenceOnlyPossessive;
  std::u16string PossessiveBeyondSentence;
  int SelectionMark = 1;
  // What the word loop translated for each word of the run, paired with the
  // typed words as it goes and kept only as long as a typed line needs it:
  // the writer reads it to find a typed word's translation in the line.
  WrittenWordRecord WrittenWords;
  // Set once "paavi" has been seen in the run, so that a later "messun" is
  // read as the mass.
  int PopeMentioned = 0;
  // The auxiliaries and modals.
  WordList AuxiliaryWords = WordList(
      u" have has had must can could would should shall will can't couldn't shouldn't wouldn't ");
};

// The state of one sentence: set to these values at each sentence head
// (ResetSentenceHead), kept from word to word.
struct SentenceState {
  // ----- Tokens, slots, codes and marks -------------------------------------
  int SourceTokenCount = 0;
  int TargetIndex = 0;
  std::u16string CodeString;
  std::u16string MarkString = std::u16string(kMarkLength, u' ');
  // How far into MarkString marks have been written since it was last
  // blanked (SetMarkAt keeps it), so that a pass over every word's mark
  // stops where the blanks begin.
  size_t MarkWrittenEnd = 0;
  // The output of the sentence: assembled from the slots once its words are
  // done, then post-edited and stored.
  std::u16string OutputSentence;
  // An interrupt stopped the analysis of one of the sentence's words before
  // it was done: the sentence is not finished but written back as typed.
  bool WordCutByInterrupt = false;
  // A sentence typed in capitals: the words that its reading in ordinary
  // case left in small letters though the dictionary lacks them, one blank
  // around each (" churkin "); the user may have written any of them as a
  // name, with its capital.
  std::u16string UnknownLeftSmall;

  // ----- The previous word (set as each word ends) ---------------------------
  int PreviousClass = 0;
  int PreviousVerbForm = 0;
  int PreviousPluralFlag = 0;
  std::u16string PreviousPendingWord;
  std::u16string PreviousHeadword;
  // The headword of the sentence's last word read as a verb (Finnish
  // source; a question verb in -ko/-kö is read as a phrase): the verb of an
  // object that follows it.
  std::u16string LastVerbHeadword;

  // ----- Positions and flags the rules keep for later words ------------------
  int PluralNounMarker = 0;
  int ParticlePosition = 0;
  int PluralisedPosition = 0;
  std::u16string PluralisedPositions = u"*";
  int SavedPreviousPlural = 0;
  int QuestionSlot = 0;
  int IngFormedPosition = 0;
  int PluralSubjectFlag = 0;
  int LastVerbForm = 0;
  int LastVerbPosition = 0;
  std::u16string HeldVerb;
  std::u16string HeldPhraseVerb;
  int OllaPosition = 0;
  int LastPluralNounSlot = 0;
  std::u16string AnalyserGuardWord;
  int AnalyserGuardSlot = 0;
  int CommaCount = 0;
  // The source position after a word followed by "- " (set by the word loop).
  int DashPosition = 0;
  // The tracked possessive as the sentence began (what the earlier sentences
  // left): a word of this sentence can tell whether anything here set it.
  std::u16string PossessiveAtSentenceHead;

  // ----- English word forms ----------------------------------------------------
  // A caller's request that the current word be made plural; cleared by the
  // noun-plural builder before anything reads it.
  int PluralRequestFlag = 0;
  // A slot text that the noun-plural builder leaves unchanged.
  std::u16string PluralRequestWord;

  // ----- English-to-Finnish cascade --------------------------------------------
  // Whether the sentence's codes so far hold a postposition, preposition,
  // "of" or auxiliary code ("61", "90", "91", "95"): the sum of their first
  // positions, 0 when none occurs. Recomputed when the last stage starts.
  int FunctionCodeSeen = 0;
  // The class of the last word that passed the middle of the last stage,
  // for the English-source tagging of the next word.
  int LastFinishedClass = 0;

  // ----- English lookup helpers --------------------------------------------------
  // The headword (text before ";") of the index line that the English
  // inflection stripper last fetched; kept until its next fetch within the
  // sentence.
  std::u16string StrippedHeadword;
  // How the irregular-verb lemmatiser found the key: 1 as a past form, 2 as
  // a past participle, 0 not from the list (the English-source tagging clears
  // it before it asks).
  int IrregularFormKind = 0;

  // ----- Dispatcher ------------------------------------------------------------
  // 1 when the current token begins with a capital; the dispatcher's resets
  // and the Finnish-to-English chain head clear it.
  int CapitalisedToken = 0;
  // The key the hyphenated-word handler last took apart, so that the same
  // key is not taken apart again at the same word.
  std::u16string LastHyphenWord;
  // 1 when the current token begins with a capital (a digit or a sign counts)
  // and the word is not the first of its sentence.
  int CapitalisedWord = 0;
  // A copy of the current source token, compared with an output slot by the
  // Finnish-to-English rules.
  std::u16string ComparedToken;

  // ----- Finnish-to-English links ------------------------------------------------
  // The source position SavedPreviousPlural was saved for, so that link 13
  // restores the previous word's number only for the word it was saved for.
  int SavedPreviousPluralIndex = 0;
  // The sentence did not end in a mark the user typed: the final mark its
  // tokens end with (the tokeniser's full stop, or one the driver's token
  // fix-ups add) is there for the rules' sake only, and the driver keeps it
  // out of the translation.
  bool FinalMarkSupplied = false;
  // The run of closing marks after the sentence's final mark closes it as a
  // whole and was left out of what the rules read: the driver writes it back
  // after the final mark, and reads no closing mark of the output as it.
  bool ClosingRunLeftOut = false;
  // The run of opening marks before the sentence's first word was left out
  // of what the rules read: the driver writes it back before the translation.
  bool OpeningRunLeftOut = false;
  // The sentence was typed in capitals and is read in ordinary case: its
  // capitals say nothing of where a name stands.
  bool ReadFromCapitals = false;
  // The sentence needs more slots than the token arrays hold; its words past
  // the reserve travel as one token. The driver writes such a sentence back
  // as it stands instead of translating part of it.
  bool SentenceTooLong = false;
};

// The state of one word: set to these values at each word start
// (ResetWordStart). A Trial puts the whole of it back.
struct WordState {
  int FoundFlag = 0;
  bool CompoundInProgress = false;
  int IngFormFlag = 0;
  int VerbForm = 0;
  int CurrentClass = 0;
  int PluralFlag = 0;
  // Token positions of joins (the tokeniser uses them while it splits a
  // sentence, the rules for the current word).
  int JoinPosition = 0;
  int JoinPosition2 = 0;
  std::u16string EntryRecord;
  std::u16string PendingWord;
  int CompoundRetryFlag = 0;
  std::u16string Headword;
  int PossessiveBeforeFlag = 0;
  int CompoundPartFlag = 0;
  // Set by the word loop before the lookup. CurrentToken, TypedWord and
  // TypedWordBackup are the word as typed, as long as the word: they are
  // written through State::setCurrentToken, setTypedWord and
  // setTypedWordBackup, which tell the steps that keep them (see
  // State::TypedTextsKeeper).
  std::u16string CurrentToken;
  int SlotBeforeLookup = 0;
  // The separator after a word the pass went over at a sentence's start (a
  // pronoun its verb's translation holds), with the marks typed there: the
  // end of the pass puts it into the pass's slot.
  std::u16string PassedOverSeparator;
  std::u16string LookupKey;
  // Set by the special-case dispatcher.
  std::u16string TypedWord;
  std::u16string TypedWordBackup;
  // The word the Finnish word-form analyser works on: set from LookupKey on
  // entry, and each later rule batch sets LookupKey back to it.
  std::u16string AnalyserWord;
  // A copy of the current source token for the Finnish-to-English rules.
  std::u16string VerbEndingToken;
  // The analyser's key as the third batch found it (leading hyphen removed);
  // later batches start again from it.
  std::u16string SavedAnalyserKey;
};

struct State : RunState, SentenceState, WordState {
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // The fields below stand in no lifetime group; each section says why.

  // ===== Direction parts =====================================================
  // Not in a group: each part keeps its own groups, which the resets below
  // reset with the State's (state/direction_state.h). The variables that only
  // one direction's rules use are declared in that direction's folder
  // (fi_en/fi_en_state.h, en_fi/en_fi_state.h) and reached as FiEn(s),
  // EnFi(s); a part is made at its first use.
  std::array<std::unique_ptr<DirectionState>, kDirectionPartCount> DirectionParts;

  // ===== Windows and run inputs ============================================
  // Not in a group: the windows set them before a run, and a run's reset
  // must not clear what the run was asked to do.
  Host* host = nullptr;  // never null once the state is made
  std::u16string DirectionCode = u"Kelvor_SE";
  std::u16string InputText;
  int SingleWordMode = 0;
  int WordPickMode = 0;
  int SourceBoxIndex = 0;
  int TargetBoxIndex = 1;
  int SpeakBoxIndex = 0;
  bool RunActive = false;  // a translation or dictionary search runs
  // Above 0 while a translation or a dictionary search runs (set by the
  // windows around every run), so that Esc in a pane offers the interrupt.
  int TranslationRunning = 0;

  // ===== Whole text ==========================================================
  // Not in a group: the sentences outlast their run (a single-word run reads
  // the previous run's), and the splitter fills them whole each run.
  std::u16string& UserDatabaseText() { return WorkTexts[2]; }
  std::u16string UserDatabaseName = u"Finnish.oma";
  // The sentences of the run (filled by the splitter) and their translations.
  std::vector<std::u16string> SourceSentences;
  std::vector<std::u16string> TranslatedSentences;
  int SentenceCount = 0;
  // For each sentence of the split, whether it goes on from the one before
  // it (cut at a colon or a dash, at a line break inside a sentence, or from
  // an overlong one): there the engine adds no capital. Shorter than the
  // sentence lists where the splitter did not fill it (a sentence past its
  // end starts afresh).
  std::vector<bool> SentenceGoesOn;
  bool SentenceGoesOnAt(int i) const {
    return i >= 0 && static_cast<size_t>(i) < SentenceGoesOn.size() &&
           SentenceGoesOn[static_cast<size_t>(i)];
  }

  // ===== Code positions ======================================================
  // Not in a group: a cache that compares itself with CodeString at each
  // use, so it is never stale and needs no reset.
  // What FindCode last saw of CodeString, and where each two-character code
  // first stands in it (code packed in 32 bits, 0-based even position).
  // Rules write CodeString directly, so FindCode compares it with `seen` and
  // re-reads only from the first character that differs: a word that appends
  // a code costs a comparison and the new code, not a search of the whole
  // sentence.
  struct CodePositions {
    std::u16string seen;
    std::vector<std::pair<uint32_t, uint32_t>> first;
  };
  mutable CodePositions CodeIndex;

  // ===== Token arrays ======================================================
  // Not in a group: sized once per run (DimensionTokenArrays) and written
  // slot by slot; SourceIndex is the word loop's own counter.
  // The current word's source position: the word loop sets it for each
  // sentence and moves it on.
  int SourceIndex = 0;
  // Sized and emptied at run start (DimensionTokenArrays), not per sentence.
  std::vector<std::u16string> SourceTokens;
  // Stamped at each change of a source token (setTokenAt) and at each sizing
  // of the arrays with a number no State had before: what is worked out from
  // the tokens may be kept for as long as the stamp and SourceTokenCount
  // stay the same.
  std::uint64_t SourceTokensStamp = 0;
  // The separators of one blank and marks of emphasis ("_ ", " **") typed
  // between two words of the sentence, by token position, which the
  // tokeniser leaves to the rules as a blank; the word loop writes them
  // back where the separator is still that blank. Filled per sentence.
  std::vector<std::u16string> HeldEmphasisSeparators;
  // A source token as it was before a step that may rewrite it and then
  // put it back: the first write to the token while the keeper stands
  // saves the text it replaces, so that a step that does not rewrite it
  // (most of them) copies nothing, however long the token. Keepers nest.
  struct SourceTokenKeeper {
    int index = 0;
    bool kept = false;
    std::u16string text;
    SourceTokenKeeper* outer = nullptr;
  };
  SourceTokenKeeper* TokenKeepers = nullptr;
  // The word's texts as typed (CurrentToken, TypedWord, TypedWordBackup) as
  // they were before a step that may rewrite them and then put them back:
  // the first write through their setters while the keeper stands saves
  // all three, so that a step that writes none of them copies nothing.
  // Keepers nest.
  struct TypedTextsKeeper {
    bool kept = false;
    std::u16string current_token;
    std::u16string typed_word;
    std::u16string typed_word_backup;
    TypedTextsKeeper* outer = nullptr;
  };
  TypedTextsKeeper* TypedKeepers = nullptr;
  // Saves the typed texts in every standing keeper that has not saved them.
  void keepTypedTexts();
  void setCurrentToken(std::u16string_view text) {
    keepTypedTexts();
    CurrentToken.assign(text);
  }
  void setTypedWord(std::u16string_view text) {
    keepTypedTexts();
    TypedWord.assign(text);
  }
  void setTypedWordBackup(std::u16string_view text) {
    keepTypedTexts();
    TypedWordBackup.assign(text);
  }
  std::vector<std::u16string> TargetTokens;
  std::vector<int> GenitiveFlags;
  std::vector<int> SlotVerbForms;
  std::vector<std::u16string> SlotReadings;

  // ===== Lexicon ===========================================================
  // Not in a group: loaded data and its caches live as long as the loaded
  // files; the lookup results below live until the next lookup.
  // Where the data files are (UTF-8 paths): the dictionaries and the resource
  // file in the program's folder, the user databases in the user folder.
  std::string ProgramFolder = ".";
  std::string UserFolder;

  // The index files cut into blocks: key (three characters as a rule) to the
  // block text, every line preceded by CR LF. The block indexes list the keys
  // in file order ("*" key "*" ...); FinnishBlockIndex is "" until loaded.
  std::unordered_map<std::u16string, std::u16string> FinnishBlocks;
  std::unordered_map<std::u16string, std::u16string> EnglishBlocks;
  // The Finnish blocks come from an index file of the data build, whose
  // lines stand sorted by the bytes of the headword and ";" (its first line
  // says so), so that a block can be searched by halves.
  bool FinnishBlocksSorted = false;
  // Which load of the dictionaries the blocks are, unique in the process
  // (0 before the first): the caches of what was read from the blocks are
  // kept for one load.
  unsigned DictionaryLoad = 0;
  std::u16string FinnishBlockIndex;
  std::u16string EnglishBlockIndex;
  // Element 1 is empty while the selected block is read in place (the
  // blocks are kept framed LF, block, CR, LF), "xxx" when the key has none,
  // or text that other code wrote there; element 0 is not used.
  std::vector<std::u16string> SearchBuffer = std::vector<std::u16string>(2);
  // Key and source letter of the selected block; "xxx" forces the next
  // selection to select its block again.
  std::u16string CurrentBlockKey = u"xxx";
  char16_t CurrentBlockLanguage = 0;
  // The selected block, read while SearchBuffer(1) is empty.
  const std::u16string* SearchBufferBlock = nullptr;
  // Per block, where the index line of each headword starts in the framed
  // block (the position a search for LF, headword and ";" gives); built the
  // first time the block is searched, dropped when the dictionaries load.
  struct BlockLines {
    bool built = false;
    // The headword of each index line (a piece of the framed block); a
    // piece starts just after its line feed, so its start is the 1-based
    // position of that line feed.
    EntrySet headwords;
    // Every blank of the framed block after its second character, filed and
    // ordered under the two characters before it (as BufferHoldsBeforeBlank
    // packs them). Built the first time it is asked.
    bool before_blanks_built = false;
    std::vector<std::pair<char16_t, uint32_t>> blanks;
  };
  std::unordered_map<const std::u16string*, BlockLines> BlockLineIndex;
  // The block and entry of BlockLineIndex asked last (a node of the map
  // stays where it is), so that the lookups of one block find it at once.
  const std::u16string* LastIndexedBlock = nullptr;
  BlockLines* LastBlockLines = nullptr;

  // Results of the last lookup.
  std::u16string StemKey;
  std::u16string EntryHead;
  std::u16string EntryReadings;
  std::u16string EntryLine;
  std::u16string EntryLineCopy;
  std::u16string SavedEntryLine;
  std::u16string FullReadings;
  std::u16string FullReadingsCopy;
  std::u16string TranslationLine;
  std::u16string WantedClass;
  int LastLookupClass = 0;
  // Position in the searched text of the line feed before the found line
  // (FoundFlag itself only says found or not).
  long FoundPosition = 0;

  // The word file of the target language, held whole in memory while a run
  // or a dictionary search uses it.
  std::string WordFileBytes;
  bool WordFileOpen = false;
  // With the Finnish word file, its index of long lines that the data build
  // writes beside it (finnish.wdx), empty when there is none.
  std::string WordFileLongLines;

  // Interface texts of the current interface language (slots 0..1500), the
  // help texts, and where the synonym part of the resource file begins.
  std::vector<std::u16string> InterfaceTexts = std::vector<std::u16string>(1501);
  std::u16string EnglishHelpText;
  std::u16string FinnishHelpText;
  long SynonymStart = 0;

  // Tables of the morphology part of the resource file, loaded once per
  // program run, and the built-in lists built with them.
  int MorphologyLoaded = 0;
  int ShiftCounter = 0;
  std::vector<std::u16string> NounParadigmRows = std::vector<std::u16string>(3001);
  KeyText NounParadigmKeys;
  KeyText NounParadigmLongKeys;
  std::vector<KeyText> VerbParadigms = std::vector<KeyText>(3);
  std::vector<std::u16string> NounSuffixTables = std::vector<std::u16string>(11);
  std::vector<std::u16string> VerbSuffixTables = std::vector<std::u16string>(11);
  IrregularVerbTable IrregularVerbList;
  WordList FinnishPostpositions;
  bool FinnishPostpositionsExtended = false;  // the run-start words added once
  std::u16string ComplexPrepositions;
  std::u16string ComplexPrepositions2;
  WordList MaleFirstNames;
  WordList FemaleFirstNames;
  WordList EnglishMaleFirstNames;
  WordList EnglishFemaleFirstNames;

  // Word lists of the current source language. A WordList answers
  // membership by a hash look-up and reads as its text.
  WordList ModifierWords;
  std::u16string CaseEndings;  // with CasePrepositions: one column table
  WordList CasePrepositions;
  WordList TitleWords;
  WordList NumberWords;
  WordList MonthWords;
  // English nationality words that also name a language ("german"), whose
  // noun Finnish writes with a small letter.
  WordList LanguageNames;
  // Abbreviations and short English words for the unknown-word analysis; it
  // holds no entry.
  std::u16string ShortWordTable;
  ColumnTable CaseTable() const { return ColumnTable{CaseEndings, CasePrepositions}; }

  // ===== Tokeniser =========================================================
  // Not in a group: loaded with the source language's word lists.
  // Characters that count as punctuation at the start of a token; filled by
  // InitWordLists for the source language (the value here is the English
  // source's, so that a state that never saw the word lists still works).
  std::u16string PunctuationMarks = u"?.!:;,/()]\u00BB\u00AB{}\u201D'-<>\"\u201D\u00A0\u201C";

  // ===== Paradigm generator ================================================
  // Not in a group: the generator's outputs, which each call writes anew,
  // and the affix its callers carry from one call to the next.
  // The number of final letters of the word that each ending replaces.
  int CutCount = 0;
  // The endings of the principal forms built by the last call (elements 1 to
  // 9; 0 and 10 are never written). Emptied at the start of every call.
  std::array<std::u16string, 11> ParadigmEndings;
  // An affix that the inflection helpers carry between calls.
  std::u16string AffixText;

  // ===== Rule evaluation and trace =========================================
  // Not in a group: the harness sets it once for the life of the state.
  // When set, every rule that fires is passed to it (the harness's trace).
  std::function<void(const RuleFiring&)> RuleTrace;
  // When set too, called as each act of a rule passed to RuleTrace ends
  // (rule.h): `scoped` false for a rule tested without a block of its own.
  std::function<void(bool scoped)> RuleActEnd;
  // When set too, told where each scope of rules tested together opens,
  // fails and ends (rule.h's RuleScope).
  std::function<void(RuleScopeEvent)> RuleScopeChange;

  // ===== Kept until their owner sets them again =============================
  // Not in a group: see its comment.
  // The source position the compound handlers last handled, so that they are
  // not entered again for the same word; the Finnish-to-English chain head
  // clears it. Not reset at the word start: a word-form analysis entered
  // without the compound handlers reads the position left by the word before.
  int CompoundGuardPosition = 0;

  // ----- Accessors relative to the current word -----------------------------
  // slot(k): TargetTokens(TargetIndex + k). token(k): SourceTokens(SourceIndex
  // + k), which exists only up to SourceTokenCount. Out-of-range reads give ""
  // (or 0) and are reported to the rule being evaluated. The texts are read
  // in place: a reference stays valid until that slot or token is next
  // written, so a caller that writes the slot it read keeps a copy.
  const std::u16string& slot(int k) const { return slotAt(TargetIndex + k); }
  const std::u16string& token(int k) const { return tokenAt(SourceIndex + k); }
  // The sentence asks a question: its last source token is "?".
  bool sentenceIsQuestion() const { return tokenAt(SourceTokenCount) == u"?"; }
  // The current word stands alone in brackets, as an abbreviation typed
  // after the name it stands for does ("(WHO)"): the separator before it
  // ends in an opening bracket, square bracket or brace and the one after
  // it starts with the one that closes it.
  bool wordInBracketsOfItsOwn() const;
  // token(k) read in place, without a copy; valid until the token is next
  // written.
  const std::u16string& tokenRefRel(int k) const { return tokenRef(SourceIndex + k); }
  const std::u16string& slotAt(int i) const;
  const std::u16string& tokenAt(int i) const;
  // The same token read in place, without a copy (an empty text out of
  // range); valid until the token is next written.
  const std::u16string& tokenRef(int i) const;
  // Writes outside the arrays are skipped.
  void setSlot(int k, std::u16string_view text) { setSlotAt(TargetIndex + k, text); }
  void setToken(int k, std::u16string_view text) { setTokenAt(SourceIndex + k, text); }
  void setSlotAt(int i, std::u16string_view text);
  // Appends text to slot i in place (a slot that grows part by part is not
  // copied for each part).
  void appendToSlotAt(int i, std::u16string_view text);
  void setTokenAt(int i, std::u16string_view text);
  // Writes the separator after the current word (token(1)), unless that
  // separator is the sentence's final mark, which no rule overwrites.
  void setSeparator(std::u16string_view text);
  // Puts a mark the current word gives up (a closing parenthesis) in front of
  // the separator after it: a blank separator becomes the mark and a blank,
  // one that holds a mark keeps it behind (")." at the sentence end).
  void prependToSeparator(std::u16string_view mark);
  // Appends text as a new output slot: TargetIndex + 1, then the text there.
  void appendSlot(std::u16string_view text);

  // The class code and the feature mark of the slot TargetIndex + k.
  std::u16string code(int k) const;
  std::u16string mark(int k, int length = 2) const;
  int genitive(int k) const { return genitiveAt(TargetIndex + k); }
  int genitiveAt(int i) const;
  void setGenitive(int k, int value) { setGenitiveAt(TargetIndex + k, value); }
  void setGenitiveAt(int i, int value);

  // Source and target letters of DirectionCode (characters 8 and 9). Inline:
  // rules ask for them at every word.
  char16_t SourceLetter() const {
    return DirectionCode.size() >= 8 ? UpperChar(DirectionCode[7]) : u'S';
  }
  char16_t TargetLetter() const {
    return DirectionCode.size() >= 9 ? UpperChar(DirectionCode[8]) : u'E';
  }
  bool FinnishSource() const { return SourceLetter() == u'S'; }
  bool EnglishSource() const { return SourceLetter() == u'E'; }

  void PumpEvents() { host->ProcessPendingInput(); }

  // ----- Resets -------------------------------------------------------------
  // The token arrays, sized for a run.
  void DimensionTokenArrays(int upper = kSlotCount);
  // A run starts: the run's, the sentence's and the word's state take their
  // first values.
  void ResetRunStart();
  // A sentence starts: the sentence's and the word's state take their first
  // values.
  void ResetSentenceHead();
  // A word starts: the word's state takes its first values, and the genitive
  // flag of the slot the word will take is cleared.
  void ResetWordStart();
  // A rule sets the tracked possessive for the rest of its sentence only:
  // the next sentence head gives back the one it replaced.
  void HoldPossessiveForSentence(std::u16string_view possessive);

 private:
  NullHost null_host_;
};

// The token and slot reads run for nearly every rule test, so they are
// inlined here.
namespace detail {
// What an out-of-range read gives.
inline const std::u16string kNoText;
}  // namespace detail

inline const std::u16string& State::slotAt(int i) const {
  if (i < 1 || static_cast<size_t>(i) >= TargetTokens.size()) [[unlikely]] {
    NoteOutOfRange();
    return detail::kNoText;
  }
  return TargetTokens[static_cast<size_t>(i)];
}

inline const std::u16string& State::tokenAt(int i) const { return tokenRef(i); }

inline const std::u16string& State::tokenRef(int i) const {
  const std::u16string& kNone = detail::kNoText;
  if (i < 1 || static_cast<size_t>(i) >= SourceTokens.size() || i > SourceTokenCount) {
    NoteOutOfRange();
    return kNone;
  }
  return SourceTokens[static_cast<size_t>(i)];
}

}  // namespace kelvor
