// The per-word special-case dispatcher.
#pragma once

#include "state/state.h"

namespace kelvor {

// Runs the special-word handlers of both directions, the ordinary lookup and,
// for a word not found, the word-form analysers, for SourceTokens(SourceIndex).
void PreprocessWord(State& s);

}  // namespace kelvor
