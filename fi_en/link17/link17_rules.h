// The last link of the Finnish-to-English rule list: seven ordered rule
// groups, then the closing rules; a word that none of them ends gets the
// default treatment. Each group function returns true when one of its rules
// ended the word.
//
// Rule n of group g is numbered (g + 1) * 100 + n; the closing rules are
// 101..131. A rule made of several look-alike rules tried in turn numbers its
// first one so and the later ones from (g + 1) * 100 + 61 on.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor {

// Replaces the possessive inside the current slot by the one that agrees
// with the antecedent being tracked ("to her car" becomes "to their car").
void ApplyTrackedPossessive(State& s);
// Rebuilds a "to have" phrase after two nouns as a "which has" clause, or
// moves a noun in front of a prepositional phrase; kHandled when it finished
// the word.
Finish BuildWhichHasClause(State& s);

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink17Proc = "RuleLink17";

// Comparatives, held verbs, possession questions and adessive possession.
bool Link17ComparativeAndPossessionRules(State& s);
// Coordination, hyphenated compounds, titles and early codes.
bool Link17CoordinationAndTitleRules(State& s);
// Modal auxiliaries, past-tense questions, perfects and look-ahead compounds.
bool Link17AuxiliaryAndCompoundRules(State& s);
// Possessives, number words, genitive phrases and their reordering.
bool Link17GenitivePhraseRules(State& s);
// "more", agreement of "has", pronouns, held verbs and participles.
bool Link17ParticipleAndPronounRules(State& s);
// Titles, homographs, postpositions, commas and capitalised words.
bool Link17TitleAndSenseRules(State& s);
// "to be" phrases, months, names, the -massa form and function words.
bool Link17NameAndFunctionWordRules(State& s);
// Modifier merges, "which has" clauses, "have" for "be" and fixed words.
bool Link17ClauseAndFixedWordRules(State& s);
// Quantities, "per cent", the sentence's opening noun and subject pronouns.
bool Link17QuantityAndOpeningRules(State& s);
// Function-word phrases, plain modifiers, compounds and fixed senses.
bool Link17CompoundAndSenseRules(State& s);
// Negated perfects, "and" coordination and genitives with "'s".
bool Link17CoordinationAndGenitiveRules(State& s);
// Passives, participle clauses, "out of" and look-ahead modifier pairs.
bool Link17PassiveAndParticipleRules(State& s);
// Genitives, agreement fixes and fixed words.
bool Link17GenitiveAndAgreementRules(State& s);
// Still, kohti, first nouns, participle clauses and road numbers.
bool Link17NounAndRoadRules(State& s);
// The closing rules: look-aheads, held verbs, "which has", number merges,
// participles, hyphens and fixed words.
bool Link17ClosingRules(State& s);
bool Link17LateClosingRules(State& s);

// The link's vocabulary.

// The mark window of n characters at slot i + k.
inline std::u16string MarksAt(const State& s, int k, int n = 2) { return s.mark(k, n); }
// The first character is a small letter.
inline bool SmallLetterStart(std::u16string_view t) {
  return !t.empty() && LowerChar(t.front()) == t.front() && UpperChar(t.front()) != t.front();
}
// A possessive determiner.
inline bool IsPossessiveWord(std::u16string_view w) {
  return IsEntryOf(u" my your our their his her its ", w);
}
// Calls a helper that may finish the word; true when it said so or the word
// is finished.
template <typename Helper>
bool FinishedBy(State& s, Helper&& helper) {
  return RunTested(s, helper) || WordFinished(s);
}
// The article the phrase in slot k takes.
inline std::u16string ArticleForSlot(State& s, int k) {
  std::u16string article;
  ChooseArticleForPhrase(s, s.slot(k), article);
  return article;
}

}  // namespace fien
}  // namespace kelvor
