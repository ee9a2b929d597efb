// The English word-form analyser: strips English affixes and looks the word
// up again.
#pragma once

#include "driver/state.h"

namespace kelvor {

// Looks LookupKey up through its affixes; on success FoundFlag is above 0 and
// the translation stands in a new output slot.
void AnalyseEnglishWordForm(State& s);

}  // namespace kelvor
