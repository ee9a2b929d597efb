// A slot that repeats the previous word's preposition before a possessive
// determiner (the previous word pending "in", the current slot "in his car")
// is folded into the previous slot behind the preposition and the
// determiner, which stay pending for the next word.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "MergePossessivePhrase";

}  // namespace

Finish MergePossessivePhrase(State& s) {
  using namespace fien;
  const std::u16string repeated = s.PreviousPendingWord + u" ";
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return !s.PreviousPendingWord.empty() && ContainsWholeWords(Cur(s), repeated); }))
    SetCur(s, ReplaceWholeWords(Cur(s), repeated, u""));
  // A slot of one word, or one that opens with no possessive determiner,
  // stays as it is now.
  if (auto act2 = Rule(s, kProc, 2, [&] { return !HasBlank(Cur(s)); })) return Finish::kGoOn;
  if (auto act3 = Rule(s, kProc, 3, [&] { return !IsEntryOf(u" his her their its ", FirstWord(Cur(s))); }))
    return Finish::kGoOn;
  s.PendingWord = s.PreviousPendingWord + u" " + FirstWord(Cur(s));
  SetCur(s, CutFirstWord(Cur(s)));
  MatchCapitalisationAndPlural(s);
  std::u16string previous = s.slot(-2);
  if (!s.PreviousPendingWord.empty()) previous = ReplaceWholeWords(previous, repeated, u"");
  FoldIntoPrevious(s, s.PendingWord + u" " + previous + u" " + Cur(s));
  SetCodeRel(s, 0, u"01");
  return Finish::kHandled;
}

}  // namespace kelvor
