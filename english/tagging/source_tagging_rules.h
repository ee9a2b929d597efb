// The rule groups of the English source-word analysis, in the order in which
// TagEnglishSourceWord runs them. Each group returns true when one of its
// rules finished the word (the procedure is then left, with the answer the
// rule gave); false lets the next group run.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor::entag {

// The procedure name the rules fire under.
inline constexpr const char* kTagProc = "TagEnglishSourceWord";

// The reading codes a typed lookup asks for.
inline constexpr std::u16string_view kAsNoun = u":1";
inline constexpr std::u16string_view kAsName = u":2";
inline constexpr std::u16string_view kAsVerb = u":3";
inline constexpr std::u16string_view kAsModifier = u":5";

// The modals that open a question before its subject ("Can your sister
// ...?"), and the determiners that open a noun subject after them.
inline constexpr char16_t kOpeningModals[] = u" can could may might will would should must ";
inline constexpr char16_t kQuestionDeterminers[] =
    u" my your his her its our their the a an this that these those ";

// Which class a rule takes from a typed lookup.
enum class Accept {
  kAny,         // whatever class the lookup chose
  kVerb,        // class 3
  kNoun,        // a class below 3
  kCommonNoun,  // class 1
  kModifier,    // class 5
  kNotVerb,     // any class but 3
  kAboveSeven,  // class 8 or more
  kVerbalNoun,  // a translation in -minen
  kPlural,      // a plural form
  kSettled,     // above class 5, or a past form or participle of a verb
  kNationality, // class 5 in -lainen/-läinen ("suomalainen")
};

// One call of the analysis: the state it works on and its locals.
struct Tagging {
  State& s;
  // The verb form the irregular-verb lemmatiser found (2 for a participle).
  int IrregularVerbForm = 0;
  // The word before a rewrite that may have to be put back.
  std::u16string SavedKey;
  int HyphenPosition = 0;
  // What the analysis answers its caller: kHandled or kLeave (the word is
  // complete) as the rule that ended the word said; kGoOn when none said so.
  Finish answer = Finish::kGoOn;

  // Ends the word with `said` as the answer.
  bool End(Finish said) {
    answer = said;
    return true;
  }
};

// A rule whose action is one typed lookup: when its test holds the word is
// looked up as `wanted`; a kept result ends the word with `said` as the
// answer (kGoOn: the answer stays as it stands). True when the rule ended
// the word. The test is inline, so that a group's row tests are compiled
// into the group; the lookup and its answer are TypedRowLookUp.
bool TypedRowLookUp(Tagging& t, std::u16string_view wanted, Finish said, Accept accept, int cut);
// A row written at its place in the group (the groups mix these rows with
// other rules in number order), not a table.
inline bool TypedRow(Tagging& t, int number, bool (*when)(const State&), std::u16string_view wanted,
                     Finish said, Accept accept, int cut) {
  State& s = t.s;
  const RuleAct rule_act = Rule(s, kTagProc, number, [&] { return when(s); });
  if (!rule_act) return false;
  return TypedRowLookUp(t, wanted, said, accept, cut);
}

// The word ends in `ending`.
inline bool WordEnds(const State& s, std::u16string_view ending) {
  return EndsWith(s.LookupKey, ending);
}

// Looks the word up as a noun, verb or modifier (the reading code `wanted`)
// and keeps the result only when its class is accepted; a result it refuses
// is taken back without a trace (slot, TargetIndex, class, headword, number,
// verb and -ing forms, LookupKey). True when a slot was kept.
bool LookUpAs(State& s, std::u16string_view wanted, Accept accept = Accept::kAny, int cut = 0,
              std::u16string_view suffix = u"");
// The same with the plain dictionary lookup of the word less `cut` letters
// followed by `ending`.
bool LookUpPlain(State& s, Accept accept = Accept::kAny, int cut = 0,
                 std::u16string_view ending = u"");
// A rule's own test of a result it may keep (run only when something was
// found).
using Keep = bool (*)(const State&);
// The plain lookup kept only when `keep` holds.
bool LookUpPlainIf(State& s, Keep keep, int cut = 0, std::u16string_view ending = u"");
// The word-form analyser's result kept only when accepted; a result it
// refuses, or none, leaves no trace (LookupKey included).
bool LookUpByForm(State& s, Accept accept = Accept::kAny);
bool LookUpByFormIf(State& s, Keep keep);
// Appends `text` as the word's slot with class `cls`; the word is found.
void AppendWord(State& s, std::u16string_view text, int cls);
// The previous word's translation, tested before the word has a slot.
inline const std::u16string& PreviousSlot(const State& s) { return s.slot(-1); }
// The previous source word and the next one, as typed.
inline const std::u16string& PreviousToken(const State& s) { return s.token(-2); }
inline const std::u16string& NextToken(const State& s) { return s.token(2); }
// The -ing verb in the word's slot after a noun opens a relative clause
// ("joka" + verb), class 8.
void RelativeClause(State& s);
// The word follows "the", my/your/his/our/their ("her" only after a verb of
// giving) or an owner's "'s" and comes before an article: a noun, the one
// given to before what is given ("tell your friends the news", "gave her
// brother a present"), whatever readings it has as a verb.
bool NounAfterDeterminerBeforeArticle(const State& s);
// The words before the current one are a modal, "to" or a form of "do",
// perhaps with "not" or "never" between, or (in a question) a modal or "do"
// with a subject pronoun between: "will come", "can you come".
bool AfterModal(const State& s);

// Entry: line feeds out of the previous headword, hyphenated words, -ie's and
// -ies plurals, an auxiliary "olla", "-aged" numbers, "up into", "including".
bool EntryRules(Tagging& t);
// Name tokens, "will", the word taken afresh, hyphenated words, proper-noun
// codes and irregular participles.
bool NameAndIrregularVerbRules(Tagging& t);
// Readings chosen by articles, auxiliaries and plural nouns; "base(s)" after
// a modifier.
bool ArticleAndAuxiliaryRules(Tagging& t);
// Readings after Finnish modals, forms of "be", possessives and prepositions.
bool ModalAndBeRules(Tagging& t);
// Relative -ing forms, plural nouns and the previous word's mark.
bool RelativeAndMarkRules(Tagging& t);
// The word before the current one takes a language as its object ("speak",
// "learn", "in"), also across "and"/"or" after another language name.
bool AfterLanguageVerb(const State& s);
// Readings from the previous codes and the next word; the word "so".
bool PreviousCodeRules(Tagging& t);
// "and", "or", "Plains", readings by the word before, hyphenated words.
bool ConjunctionAndHyphenRules(Tagging& t);
// Readings after adverbs, numbers, prepositions and auxiliaries.
bool AdverbAndNumberRules(Tagging& t);
// -ves and -ies plurals and -ing forms (-massa, -minen, after Finnish
// auxiliaries).
bool IngFormRules(Tagging& t);
// "Hull", and readings chosen by the previous word.
bool PreviousWordRules(Tagging& t);
// Possessive forms, the plain lookup with its reading check, function words,
// the fixed words and articles passed over.
bool PossessiveAndFixedWordRules(Tagging& t);
// The first series of context rules (the answer cleared, the word as
// typed taken afresh).
bool FirstSeriesRules(Tagging& t);
// The second series of context rules and the -men and -ves plurals.
bool SecondSeriesRules(Tagging& t);
// Readings of -s, -d and -ing words by context.
bool PluralFormRules(Tagging& t);
// Progressive, past and relative -ing and -ed forms, superlatives and
// possessives.
bool ProgressiveRules(Tagging& t);
// -ing verbs after forms of "be", rewriting the Finnish auxiliary.
bool BeFormRules(Tagging& t);
// Noun or verb readings from the neighbouring words; source rewrites.
bool NeighbourRules(Tagging& t);
// Prepositions, fixed phrases, the plain lookup and the last -ing rules.
bool PrepositionAndPhraseRules(Tagging& t);

}  // namespace kelvor::entag
