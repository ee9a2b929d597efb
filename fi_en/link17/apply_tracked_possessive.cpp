// The possessive inside the current slot made to agree with the antecedent
// being tracked: the first of " their ", " his ", " her " and " its " found in
// the slot is replaced everywhere by the tracked one.
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "ApplyTrackedPossessive";

// One possessive found in the slot and the tracked possessives that replace
// it.
struct PossessiveSwap {
  int rule;
  std::u16string_view found;
  std::u16string_view tracked[3];
};
constexpr PossessiveSwap kPossessiveSwaps[] = {
    {1, u" their ", {u"his", u"her", u"its"}},
    {2, u" his ", {u"their", u"her", u"its"}},
    {3, u" her ", {u"his", u"their", u"its"}},
    {4, u" its ", {u"his", u"their", u"her"}},
};

}  // namespace

void ApplyTrackedPossessive(State& s) {
  for (const auto& swap : kPossessiveSwaps) {
    if (!InRange([&] { return Contains(s.slot(0), swap.found); })) continue;
    for (const auto tracked : swap.tracked) {
      if (s.TrackedPossessive != tracked) continue;
      if (Rule(s, kProc, swap.rule, [] { return true; }))
        s.setSlot(0, ReplaceAll(s.slot(0), swap.found, u" " + std::u16string(tracked) + u" "));
    }
    return;
  }
}

}  // namespace kelvor
