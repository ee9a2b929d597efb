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

using namespace fien;

namespace {

constexpr const char* kProc = "FixPerceptionVerb";

// The rows: a verb in slot T-2 and what it becomes ("": it stays as it is).

// clang-format off
// Before a pending "from" of a one-word complement.
constexpr TextPairRow kBeforePendingFrom[] = {
    {301, u"feel", u""},
    {302, u"felt", u""},
    {303, u"show", u"look"},
    {304, u"shows", u"looks"},
    {305, u"showed", u"looked"},
    {306, u"is showing", u"is looking"},
    {307, u"impact on", u"seem"},
    {308, u"impacts on", u"seems"},
    {309, u"impacted on", u"seemed"},
    {310, u"impact", u"seem"},
    {311, u"impacts", u"seems"},
    {312, u"impacted", u"seemed"},
    {313, u"affect", u"seem"},
    {314, u"affects", u"seems"},
    {315, u"affected", u"seemed"},
};

// Before an ablative whose "from" stood in the current slot.
constexpr TextPairRow kBeforeAblative[] = {
    {601, u"feel", u""},
    {602, u"felt", u""},
    {603, u"show", u"look"},
    {604, u"shows", u"looks"},
    {605, u"showed", u"looked"},
    {606, u"is showing", u"is looking"},
    {607, u"impact", u"appear"},
    {608, u"impacts", u"appears"},
    {609, u"impacted", u"appeared"},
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
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") && ComparedVerb(s) == u"impact";
      })) {
    s.setSlot(-2, u"look");
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") &&
               ComparedVerb(s) == u"impacts";
      })) {
    s.setSlot(-2, u"looks");
  }
  if (auto act403 = Rule(s, kProc, 403,
           [&] { return EndingInList(u" van vän ", s.token(2), 3) && Cur(s) == u"impact on"; })) {
    SetCur(s, u"seem");
  }
  if (auto act404 = Rule(s, kProc, 404,
           [&] { return EndingInList(u" neen ", s.token(2), 4) && Cur(s) == u"impact on"; })) {
    SetCur(s, u"appear");
  }
  if (auto act405 = Rule(s, kProc, 405,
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
