// Puts a tokenised sentence into the state, for tests of the word-level steps.
#pragma once

#include <string>
#include <vector>

#include "state/state.h"

namespace kelvor {

// SourceTokens(1..n) := tokens (words and separators alternating, as the
// tokeniser leaves them), SourceTokenCount := n.
void SetSourceTokens(State& s, const std::vector<std::u16string>& tokens);

// The output slots 1..TargetIndex joined with "|" between them.
std::u16string JoinedSlots(const State& s);

}  // namespace kelvor
