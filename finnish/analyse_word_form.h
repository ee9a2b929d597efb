// The Finnish word-form analyser: finds the base form of an inflected
// Finnish word by its endings.
#pragma once

#include "driver/state.h"

namespace kelvor {

// Looks LookupKey up through its endings; on success FoundFlag is above 0 and
// the translation stands in a new output slot.
void AnalyseWordForm(State& s);

}  // namespace kelvor
