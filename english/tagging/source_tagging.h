// English-source word analysis and context tagging.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Normalises the English source word in LookupKey (hyphens, plural, possessive,
// irregular verbs) and chooses its reading from the words around it; on
// success one new output slot, FoundFlag above 0 and CurrentClass set. The
// rule that finished the word may say so in the answer: kLeave (most), or
// kHandled; kGoOn when none did.
Finish TagEnglishSourceWord(State& s);
// The second half of the analysis, run when the first finished nothing; it
// answers the same way.
Finish TagEnglishSourceWord2(State& s);

}  // namespace kelvor
