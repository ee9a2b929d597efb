// The one dictionary lookup.
#pragma once

#include <string>

#include "driver/state.h"

namespace kelvor {

// Looks LookupKey up, without its last strip_count letters and with ending
// appended: the fixed words, the user database, then the dictionary block.
// On a hit the translation is appended as a new output slot and FoundFlag,
// CurrentClass, Headword and EntryRecord are set; otherwise FoundFlag is 0
// and TargetIndex is unchanged.
void LookUpWord(State& s, int strip_count = 0, std::u16string ending = u"");

}  // namespace kelvor
