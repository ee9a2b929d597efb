// Compound splitting and derived words for a word the dictionary lacks.
#pragma once

#include "state/state.h"

namespace kelvor {

void AnalyseUnknownWord(State& s);

}  // namespace kelvor
