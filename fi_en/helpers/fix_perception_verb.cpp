// The verb before a Finnish ablative complement: "näyttää väsyneeltä" is
// "looks tired", not "shows from tired".
#include <cstddef>

#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_words.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "FixPerceptionVerb";

// The rows: a verb in slot T-2 and what it becomes ("": it stays as it is).

// clang-format off
// Before a pending "from" of a one-word complement.
constexpr TextPairRow kBeforePendingFrom[] = {
    {1000301, u"feel", u""},
    {1000302, u"felt", u""},
    {1000303, u"show", u"look"},
    {1000304, u"shows", u"looks"},
    {1000305, u"showed", u"looked"},
    {1000306, u"is showing", u"is looking"},
    {1000307, u"impact on", u"seem"},
    {1000308, u"impacts on", u"seems"},
    {1000309, u"impacted on", u"seemed"},
    {1000310, u"impact", u"seem"},
    {1000311, u"impacts", u"seems"},
    {1000312, u"impacted", u"seemed"},
    {1000313, u"affect", u"seem"},
    {1000314, u"affects", u"seems"},
    {1000315, u"affected", u"seemed"},
};

// Before an ablative whose "from" stood in the current slot.
constexpr TextPairRow kBeforeAblative[] = {
    {1000601, u"feel", u""},
    {1000602, u"felt", u""},
    {1000603, u"show", u"look"},
    {1000604, u"shows", u"looks"},
    {1000605, u"showed", u"looked"},
    {1000606, u"is showing", u"is looking"},
    {1000607, u"impact", u"appear"},
    {1000608, u"impacts", u"appears"},
    {1000609, u"impacted", u"appeared"},
};
// clang-format on

// Slot T-2 as the rows compare it: a single word in lower case (a verb that
// opens the sentence has a capital), a phrase as it stands. The slot itself
// changes only when a row rewrites it, so a name keeps its capital.
std::u16string ComparedVerb(const State& s) {
  const std::u16string verb = s.slot(-2);
  return Contains(verb, u" ") ? verb : Lower(verb);
}

// Tries every row in order on slot T-2; a row that applies drops the pending
// "from".
template <std::size_t N>
void RewriteVerb(State& s, const TextPairRow (&rows)[N]) {
  RunRuleRows(
      s, kProc, rows, [&](const TextPairRow& row) { return ComparedVerb(s) == row.looks_for; },
      [&](const TextPairRow& row) {
        if (!row.writes.empty()) s.setSlot(-2, row.writes);
        s.PendingWord.clear();
      });
}

// The rewrites for a complement that is no one-word ablative with a pending
// "from": a perfect after "impact", a current "impact on" or "affect" before
// a participle in -va/-vä or -nut/-nyt (genitive -van/-vän, -neen).
void RewriteWithoutPendingFrom(State& s) {
  if (auto act1000401 = Rule(s, kProc, 1000401, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") && ComparedVerb(s) == u"impact";
      })) {
    s.setSlot(-2, u"look");
  }
  if (auto act1000402 = Rule(s, kProc, 1000402, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") &&
               ComparedVerb(s) == u"impacts";
      })) {
    s.setSlot(-2, u"looks");
  }
  if (auto act1000403 = Rule(s, kProc, 1000403,
           [&] { return EndingInList(u" van vän ", s.token(2), 3) && Cur(s) == u"impact on"; })) {
    SetCur(s, u"seem");
  }
  if (auto act1000404 = Rule(s, kProc, 1000404,
           [&] { return EndingInList(u" neen ", s.token(2), 4) && Cur(s) == u"impact on"; })) {
    SetCur(s, u"appear");
  }
  if (auto act1000405 = Rule(s, kProc, 1000405,
           [&] { return EndingInList(u" van vän ", s.token(2), 3) && Cur(s) == u"affect"; })) {
    SetCur(s, u"seem");
  }
}

}  // namespace

void FixPerceptionVerb(State& s) {
  if (auto act2 = Rule(s, kProc, 2,
           [&] { return IsEntryOf(u" seem seems seemed look looks looked ", ComparedVerb(s)); })) {
    s.PendingWord.clear();
    return;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return !Contains(Cur(s), u" ") && s.PendingWord == u"from"; })) {
    RewriteVerb(s, kBeforePendingFrom);
    return;
  }
  RewriteWithoutPendingFrom(s);
  const RuleScope acts5(s);
  const bool ablative = Rule(s, kProc, 5, [&] {
    return CodesEnd(s, u"03") && EndingInList(u" lta ltä ", s.token(0), 3) &&
           (s.PendingWord == u"from" || StartsWith(Cur(s), u"from "));
  });
  if (auto act6 = Rule(s, kProc, 6, [&] { return ablative && s.TargetIndex > 2; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"from ", u""));
    RewriteVerb(s, kBeforeAblative);
  }
}

}  // namespace kelvor
