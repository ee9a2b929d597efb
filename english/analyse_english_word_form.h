// English affix stripping and re-lookup for words the dictionary lacks.
#pragma once

#include "state/state.h"

namespace kelvor {

// On success the translation is one new output slot, FoundFlag above 0 and
// CurrentClass set; otherwise nothing is appended and FoundFlag is 0.
void AnalyseEnglishWordForm(State& s);

}  // namespace kelvor
