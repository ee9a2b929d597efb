// The Finnish-to-English rule list: its head, its links and its tail.
#pragma once

#include "driver/state/state.h"

namespace kelvor {

// Runs the whole rule list for the current Finnish word, from the head
// through the links to the default treatment.
void RuleChainHead(State& s);
// The default treatment of a word that no rule handled: appends its code.
void FinishUnmatchedWord(State& s);

}  // namespace kelvor
