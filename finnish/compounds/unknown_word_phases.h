// The phases of the Finnish branch of AnalyseUnknownWord, in the order they
// run, and the steps they share. Private to finnish/compounds/.
//
// Each phase returns true when one of its rules ended the procedure: the word
// translated (FoundFlag above 0), or given up (FoundFlag 0, no slot left).
//
// Rule numbers: the hundreds name the phase's group of rules, the rest the
// rule in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/state.h"
#include "state/trial.h"

namespace kelvor::unknown {

inline constexpr const char* kUnknownWordProc = "AnalyseUnknownWord";

// The procedure's working values, made fresh for every call.
struct UnknownWordWork {
  // The lower-case source token, saved before the first lookup; in the part
  // loop, the rest after the last accepted part.
  std::u16string saved_word;
  long work_position = 0;
  // The position of an infix's last letter; in the two-part loop whether the
  // rest began with a case preposition; the linking letters of a later pass.
  long split_bound = 0;
  // A rest kept while its first letter is dropped; the first part's English
  // in the first-part loop.
  std::u16string stem_word;
  std::u16string rest_word;
  int word_start_slot = 0;

  // The modifier-table splitter.
  int compound_slot = 0;  // where the compound's English will stand
  std::u16string remaining_word;
  // In the part loop the remaining word is held as a position in
  // remaining_word, which then keeps the whole text it was cut from: a long
  // word of many parts is not copied at every part. The key and the rest
  // saved after a part, while too long to be read, are positions in it too
  // (-1: LookupKey and saved_word hold their own text).
  long remaining_start = 0;
  long remaining_break = -1;  // the last hyphen or blank of remaining_word
  long key_start = -1;
  long saved_start = -1;
  std::u16string split_word;
  std::u16string compound_english;  // English of the parts of earlier passes
  std::u16string part_english;      // English of this pass's accepted part
  long last_split_point = 0;
  bool compound_done = false;
  long first_part_length = 0;
  // In the part loop: the length beyond which no part can be found, 0 until
  // the word is long enough to need it.
  long longest_part = 0;
  int saved_target_index = 0;
};

// ----- Steps shared by the phases -------------------------------------------

// The typed source token (slot SourceIndex of SourceTokens).
const std::u16string& Typed(const State& s);
// A word the procedure reached for itself that a name copy would leave in
// Finnish: lower case or opening the sentence, no compound part, no hyphen
// or colon.
bool CommonWord(const State& s);
// LookUpWord(cut, ending) on LookupKey; an empty key is never found.
bool Look(State& s, int cut = 0, std::u16string_view ending = u"");
// The length beyond which no part of a word can be found by any lookup the
// splitter makes: the longest headword of the Finnish dictionary or of the
// user's database, and what a base-form guess adds to a part.
long LongestFindablePart(State& s);
// The same, measured once per word and only for a word longer than the
// floor (0 for a shorter one, which every part fits).
long LongestPart(State& s, UnknownWordWork& w, long word_length);
// Whether key is too long for the dictionary and the analyser to read: longer
// than any headword by more than the longest ending, with no hyphen or blank
// by which it could be read in pieces.
bool Unreadable(const UnknownWordWork& w, std::u16string_view key);
// The index of the last hyphen or blank of a word, -1 when it has none: a
// rest cut from the word at index i is read in pieces when it is i or later.
long LastPieceBreak(std::u16string_view word);
// The same for a key of that length that has a hyphen or blank (in_pieces)
// or none.
bool Unreadable(const UnknownWordWork& w, long length, bool in_pieces);
// AnalyseWordForm on LookupKey; an empty key is never found.
bool Analyse(State& s);
bool Found(const State& s);
// When nothing is found yet: the hyphenated-word handler for a key with a
// hyphen, then the word-form analyser. True when the key is read.
bool ReadHyphenatedOrInflected(State& s);
// The dictionary, then the two readers above.
bool ReadRest(State& s);
// Appends text to the current slot (a head that begins with a blank).
void Head(State& s, std::u16string_view text);
// The last two slots become one: the earlier one, a blank and the later one.
// Join gives the merged slot the later slot's genitive flag; a plain join
// keeps the earlier one's.
void Join(State& s);
void PlainJoin(State& s);
// A leading "a ", then "an ", then "the " removed, each test on the text as
// the step before left it.
std::u16string StripArticles(std::u16string text);
// Moves the first word of the current slot to PendingWord when it is a case
// preposition (or one of also_words); true when it moved.
bool MovePreposition(State& s, std::u16string_view also_words = u"");
// Words joined by single blanks, empty ones left out.
std::u16string Words(std::initializer_list<std::u16string_view> parts);
// text = Words({text, part}) in place: a compound's English that grows by
// a part at every pass is not copied whole at each.
void AppendWords(std::u16string& text, std::u16string_view part);
// The English of a Finnish compound modifier (case-sensitive, whole key).
std::optional<std::u16string> ModifierEnglish(std::u16string_view key);
// The English of the short second table, read by the base form of a rest.
std::optional<std::u16string> ExtraModifierEnglish(std::u16string_view key);
// The English preposition of a three-letter case ending at the end of word,
// or nothing when the ending is not a whole entry of CaseEndings.
std::optional<std::u16string> CaseEndingPreposition(const State& s, std::u16string_view word);

// Takes back a part the splitter refused. The key and the analyser's word
// stay as the part's lookups left them: the splitter's next steps go on
// from them.
inline void TakeBack(Trial& part) {
  part.UndoKeeping(&WordState::LookupKey, &WordState::AnalyserWord);
}

// ----- The phases --------------------------------------------------------------

bool WholeWordRules(State& s, UnknownWordWork& w);             // -laiskone, -lais-, -mis-, -laisen
bool TwoPartLoop(State& s, UnknownWordWork& w);                // any first part and rest
bool ValeAndLainenFamily(State& s, UnknownWordWork& w);        // exits, vale-, -lainen family
bool NounPairLoop(State& s, UnknownWordWork& w);               // noun + noun, street names
bool TypedRestAndRekeying(State& s, UnknownWordWork& w);       // -lais- + typed rest, re-keying
bool PlaceNameEndings(State& s, UnknownWordWork& w);           // -laisella, -tapahtumassa, -sen-
bool DerivationalHeads(State& s, UnknownWordWork& w);          // -lais- retry and ending heads
bool CapitalisedAndCaseEndings(State& s, UnknownWordWork& w);  // names, case-ending compounds
bool SplitterSetUp(State& s, UnknownWordWork& w);              // modifier tables, -ilais-
bool FirstPartLoop(State& s, UnknownWordWork& w);              // one split with the tables
bool PartLoop(State& s, UnknownWordWork& w);                   // part by part, pass by pass
void ClosingRules(State& s);                        // a case ending, or a name

}  // namespace kelvor::unknown
