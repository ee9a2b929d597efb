// The possessive inside the current slot made to agree with the antecedent
// being tracked: the first of " their ", " his ", " her " and " its " found in
// the slot is replaced everywhere by the tracked one.
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "ApplyTrackedPossessive";

// The possessives that agree with a tracked antecedent, each looked for
// with a blank on either side.
constexpr std::u16string_view kTrackedPossessives = u" their his her its ";
constexpr TextRow kPossessiveSwaps[] = {
    {1, u" their "},
    {2, u" his "},
    {3, u" her "},
    {4, u" its "},
};

}  // namespace

void ApplyTrackedPossessive(State& s) {
  for (const TextRow& swap : kPossessiveSwaps) {
    if (!InRange([&] { return Contains(s.slot(0), swap.looks_for); })) continue;
    const std::u16string tracked = u" " + s.TrackedPossessive + u" ";
    if (auto rule_act = Rule(s, kProc, swap.rule, [&] {
          return IsEntryOf(kTrackedPossessives, s.TrackedPossessive) && tracked != swap.looks_for;
        }))
      s.setSlot(0, ReplaceAll(s.slot(0), swap.looks_for, tracked));
    return;
  }
}

}  // namespace kelvor
