// Joins, reorders or copies to the output the source tokens that form one
// unit or are not to be translated (firm names, quotes, web and e-mail
// addresses, bracketed items, a few Finnish word orders).
#pragma once

#include "state/state.h"

namespace kelvor {

// Runs once per word, on the current token (SourceIndex) and the output
// separator slot (TargetIndex). May move SourceIndex and TargetIndex on and
// leaves LookupKey as its rules say.
void JoinMultiTokenUnits(State& s);

// The current word is passed over (an article, a pronoun its verb's
// translation holds); a mark typed in the separator after it stays in the
// output, in the separator slot before the word.
void PassOverWordKeepingSeparator(State& s);

}  // namespace kelvor
