// English-source word analysis and context tagging.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Normalises the English source word in LookupKey (hyphens, plural, possessive,
// irregular verbs) and chooses its reading from the words around it; on
// success one new output slot, FoundFlag above 0 and CurrentClass set. A rule
// that finishes the word may set the flag (2, a few 1); nothing clears it.
Finish TagEnglishSourceWord(State& s);
// The second half of the analysis, run when the first finished nothing.
Finish TagEnglishSourceWord2(State& s);

}  // namespace kelvor
