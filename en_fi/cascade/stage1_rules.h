// The rule groups of the first English-to-Finnish stage, in the order in
// which the stage runs them. Each group returns true when one of its rules
// ended the word (the stage then returns at once).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor::enfi {

// The procedure name the stage's rules fire under.
inline constexpr const char* kStage1Proc = "EnglishFinnishRules1";

// The values the stage keeps for one call: each call starts with them at 0.
struct Stage1Call {
  // The slot the opening steps moved the word to.
  int NewSlot = 0;
  // The code census: the first positions of the adposition, auxiliary and
  // subject-pronoun codes (0 until a census has run in this call).
  int AdpositionCodeSeen = 0;
  int AuxiliaryCodePosition = 0;
  int SubjectPronounCodePosition = 0;
  // The current noun is followed in the source by a form of "have" that is
  // not "have to".
  int HaveVerbFollows = 0;
};

// ----- Shared tests and actions ---------------------------------------------

// The code census: the first positions of the postposition, preposition,
// "of" and auxiliary codes (and, at the first census of a call, of the
// subject-pronoun code), looked for at code boundaries.
void TakeCodeCensus(State& s, Stage1Call& call, bool first);

// The Finnish adverbs of the English ones that stand between a subject and
// its verb ("never", "ei koskaan", is tested apart).
inline constexpr std::u16string_view kFinnishAdverbsBeforeAVerb =
    u" usein tavallisesti joskus aina harvoin jo vielä juuri myös todella yleensä ";
// The number of words between slot `from` and the current word, each a word
// that may stand between a subject and its verb (an adverb, "ever", "all",
// "both") and each after a blank; none when the current word is the word
// after `from`. -1 when the words between are not so. The span is read
// whatever its length, so one more adverb keeps the construction.
int WordsBeforeVerbAfter(const State& s, int from);
// The words of slots `from`, `from` + 2, ... before slot `to`, joined by
// blanks (the adverbs WordsBeforeVerbAfter counted).
std::u16string WordSlotsJoined(const State& s, int from, int to);
// The forms of "have" that possession and perfect rules look for.
inline constexpr std::u16string_view kHaveForms = u" has have had ";
// Three words that belong together: a rule's table row.
struct WordTriple {
  std::u16string_view first;
  std::u16string_view second;
  std::u16string_view third;
};

// The sentence's last source token.
inline const std::u16string& LastSourceToken(const State& s) { return s.tokenAt(s.SourceTokenCount); }
// The sentence is a question: its last source token is "?".
// A text holds a number: the number it begins with is above 0.
inline bool HoldsNumber(std::u16string_view text) { return NumericValue(text) > 0; }
// The word as typed begins with a capital (a digit or a sign counts).
inline bool TypedCapitalised(const State& s) { return BeginsWithCapital(s.TypedWord); }
// Writes codes into CodeString at the slot T + k.
inline void CodeAtSlot(State& s, int k, std::u16string_view codes) {
  SetCodeAt(s, s.TargetIndex + k, codes);
}
// Slot T joined to slot T-2 with a blank; the joined slot keeps its code.
// "ja" after a noun joins it; the noun's code stands for both.
inline void FoldConjunction(State& s) { FoldIntoPrevious(s, s.slot(-2) + u" ja"); }
// Slots T-k and T-2 exchange their texts.
inline void SwapSlots(State& s, int k) { SwapSlotsRel(s, -k, -2); }
// "noun of noun" (codes 01 91 01 before the word): the two nouns change
// places, the slot of "of" is emptied, and the three slots are absorbed.
inline void SwapNounsAroundOf(State& s) {
  SwapSlots(s, 6);
  s.setSlot(-4, u"");
  CodeAtSlot(s, -6, u"888888");
}
// A sentence word that is whole in a blank-delimited list, lower-cased first.
inline bool LowerIn(std::u16string_view list, std::u16string_view word) {
  return IsEntryOf(list, LowerCased(word));
}
template <size_t N>
inline bool LowerIn(const char16_t (&list)[N], std::u16string_view word) {
  return IsEntryOf(list, LowerCased(word));
}

// The verb-phrase rules built the current verb (and finished the word).
bool VerbPhraseBuilt(State& s);

// The text a two-column table gives for text (its first matching row);
// empty when no row matches.
using WordPair = std::pair<std::u16string_view, std::u16string_view>;
template <size_t N>
std::u16string_view TableWord(const WordPair (&table)[N], std::u16string_view text) {
  for (const auto& [from, to] : table) {
    if (text == from) return to;
  }
  return {};
}

// The subject pronouns and the negation verb in each one's person; "they"
// is the slot of a "They" that opened the sentence.
inline constexpr WordPair kNegationForSubject[] = {
    {u"minä", u"en"},   {u"sinä", u"et"}, {u"hän", u"ei"},    {u"se", u"ei"},
    {u"me", u"emme"},   {u"te", u"ette"}, {u"he", u"eivät"},  {u"they", u"eivät"},
};

// ----- The rule groups, in order ---------------------------------------------

// Rules on questions, auxiliaries and verb forms.
bool QuestionAuxiliaryAndVerbFormRules(State& s, Stage1Call& call);
// Rules on verbal nouns, postpositions and noun phrases.
bool VerbalNounPostpositionAndNounPhraseRules(State& s, Stage1Call& call);
// Rules on names after "The", negated "olisi", possessive suffixes and postposition phrases.
bool NameNegatedOlisiAndSuffixRules(State& s, Stage1Call& call);
// Rules on quantities, time words, subject conjugation and do-questions.
bool QuantityTimeAndSubjectRules(State& s, Stage1Call& call);
// Rules on possession, obligation, speech nouns, noun number and nationality words.
bool PossessionObligationAndNumberRules(State& s, Stage1Call& call);
// Rules on pronoun forms around be and have.
bool PronounFormRules(State& s, Stage1Call& call);
// Rules on verb forms, has/have/had questions and possession.
bool VerbFormAndHaveQuestionRules(State& s, Stage1Call& call);
// Rules on do questions, prepositional phrases, genitives and noun lists.
bool DoQuestionAndGenitiveRules(State& s, Stage1Call& call);
// Rules on dates, the second code census, participles and coordination.
bool DateParticipleAndCoordinationRules(State& s, Stage1Call& call);
// Rules on genitives, "of" phrases and postposition lists.
bool GenitiveOfAndPostpositionListRules(State& s, Stage1Call& call);
// Rules on single-word fixes, case prepositions and auxiliary words.
bool SingleWordFixRules(State& s, Stage1Call& call);
// Rules on "with", subject pronouns, possession with "have" and objects after a verb.
bool WithSubjectPronounAndObjectRules(State& s, Stage1Call& call);
// Rules on prepositional phrases, -ing verbs after a form of be, "joka" and nothing-to-do phrases.
bool PrepositionalPhraseAndIngRules(State& s, Stage1Call& call);
// Rules on code repairs, "noin" and "alla", "ei ole" with a participle and -massa forms.
bool CodeRepairAndMassaRules(State& s, Stage1Call& call);
// Rules on compass words, participle forms, "of" after postpositions and "will" questions.
bool CompassParticipleAndWillQuestionRules(State& s, Stage1Call& call);
// Rules on "with" and "of", code pads, quantity plurals, negative and past passives, "ja" and "tai"
// joins.
bool WithOfAndPassiveJoinRules(State& s, Stage1Call& call);
// Rules on participles, "will be", "'s" joins, "by" with "malla", verb phrases and genitive joins.
bool ParticipleWillBeAndGenitiveJoinRules(State& s, Stage1Call& call);
// Rules on passives, perfects, questions and verbal-noun phrases.
bool PassivePerfectAndQuestionRules(State& s, Stage1Call& call);
// Rules on word senses, quantities, of-phrases and have-subjects.
bool SenseQuantityAndHaveSubjectRules(State& s, Stage1Call& call);
// Rules on headword prepositions, pronoun forms, postposition order and the conditional.
bool HeadwordPronounOrderAndConditionalRules(State& s, Stage1Call& call);

}  // namespace kelvor::enfi
