#include <cassert>

#include "driver/state/codes.h"
#include "en_fi/cascade/cascade.h"

namespace kelvor {

void EnglishFinnishRules1(State& s) {
  ReplaceCodes(s, kCodePhrase, kCodeAbsorbed);
  ReplaceCodes(s, kCodeFinnishModal, u"95");
  // The word's translation moves to the slot after the last coded word.
  const int slot = static_cast<int>(Len(s.CodeString)) + 1;
  if (slot != s.TargetIndex) {
    s.setSlotAt(slot, s.slotAt(s.TargetIndex));
    s.TargetIndex = slot;
  }
  assert(CodeInvariantHolds(s));
  EnglishFinnishRules2(s);
}

}  // namespace kelvor
