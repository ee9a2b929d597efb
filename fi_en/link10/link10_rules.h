// The tenth link of the Finnish-to-English rule list: essive "as" phrases,
// genitive and number joins, negated participles, progressives and word
// senses. Its rules run in groups, in order; each group returns true when
// one of its rules ended the word.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor {

// Gives an ambiguous word its sense from the words around it; kHandled when
// it finished the word.
Finish ResolveAmbiguousWord(State& s);

namespace fien {

inline constexpr const char* kLink10Proc = "RuleLink10";
inline constexpr const char* kResolveProc = "ResolveAmbiguousWord";
inline constexpr const char* kLink10BlockProc = "RuleLink10Block";

// The scratch values the rules of one call share; they start empty for every
// word.
struct Link10Locals {
  int FoundPosition = 0;
  std::u16string AuxiliaryText;
  int NumberFlag = 0;
  int ProgressiveKind = 0;
  std::u16string SlotArticle;
};

// Rules 1 to 40, run for every word.
bool Link10OpeningRules(State& s, Link10Locals& v);
// The essive gate: a word typed as its headword + "na"/"nä" becomes an "as"
// phrase and ends the word.
bool Link10EssiveGate(State& s, Link10Locals& v);
// Progressives, "to" infinitives and participles after nouns, "and" joins.
bool Link10GatedOpeningRules(State& s, Link10Locals& v);
// Negated participles, word senses, genitive phrases, auxiliaries.
bool Link10NegationAndSenseRules(State& s, Link10Locals& v);
// Negation, perfects and pronouns.
bool Link10PerfectAndPronounRules(State& s, Link10Locals& v);
// Noun-phrase joins, case prepositions, negated possession, and the inner
// block.
bool Link10NounPhraseRules(State& s, Link10Locals& v);
// Prepositional noun phrases, numbers, comparatives and word fixes.
bool Link10PrepositionalRules(State& s, Link10Locals& v);
// Pending prepositions, genitive merges, perfects and futures.
bool Link10PendingAndFutureRules(State& s, Link10Locals& v);
// Noun merges, numbers, questions and the progressive.
bool Link10ClosingRules(State& s, Link10Locals& v);

// ----- Small tests the groups share ------------------------------------------

// The mark of the slot k away from the current one.
inline bool MarkIs(const State& s, int k, std::u16string_view mark) { return s.mark(k) == mark; }
// The four mark characters at the slot k away.
inline bool MarksAre(const State& s, int k, std::u16string_view marks) {
  return s.mark(k, 4) == marks;
}
// CurrentToken is the headword with the essive ending.
inline bool IsEssiveOfHeadword(const State& s) {
  return !s.Headword.empty() &&
         (s.CurrentToken == s.Headword + u"na" || s.CurrentToken == s.Headword + u"nä");
}
// The current word joined onto the slot two back, current text first.
inline void FoldInFront(State& s) { FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2)); }
// A passive participle in -neita/-neitä: after a pending word it is read as
// the perfect's participle; otherwise it is conjugated and read as a
// modifier of the noun after it.
inline void ReadNeitaParticiple(State& s) {
  if (!s.PreviousPendingWord.empty()) s.VerbForm = 2;
  if (s.VerbForm == 3) ConjugateAsModifier(s);
}
// The numeric value of a text, 0 for an empty one.
inline double ValueOf(std::u16string_view t) { return t.empty() ? 0 : NumericValue(t); }

}  // namespace fien
}  // namespace kelvor
