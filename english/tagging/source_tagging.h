// English-source word analysis and context tagging.
#pragma once

#include "driver/state/state.h"

namespace kelvor {

// Normalises the English source word in LookupKey (hyphens, plural, possessive,
// irregular verbs, -ing after certain codes) and looks it up; on success one
// new output slot, FoundFlag above 0 and CurrentClass set. Writes its flag.
void TagEnglishSourceWord(State& s, int& RuleFiredFlag);

}  // namespace kelvor
