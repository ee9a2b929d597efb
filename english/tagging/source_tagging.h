// English-source word analysis and context tagging.
#pragma once

#include <string_view>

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

// An English adverb that stands between a subject and its verb ("often",
// "usually", "still"), the lower-case word: after a noun and such an adverb
// the next word is read as that noun's verb ("prices often rise").
bool IsAdverbBeforeAVerb(std::u16string_view word);

}  // namespace kelvor
