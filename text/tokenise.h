// Splitting one sentence into word and separator tokens.
#pragma once

#include "state/state.h"

namespace kelvor {

// Fills SourceTokens from slot 1 with the words of SourceSentences(SentenceIndex)
// at odd slots, each followed by its separator, and sets SourceTokenCount.
void TokeniseSentence(State& s);

}  // namespace kelvor
