// Joins the output slots of a finished sentence into OutputSentence.
#pragma once

#include "state/state.h"

namespace kelvor {

// Corrects a few slot words, joins TargetTokens(1..TargetIndex) and repairs
// doubled or broken English phrases in the result.
void AssembleSentence(State& s);

}  // namespace kelvor
