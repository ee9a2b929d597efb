#include "driver/state/codes.h"
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void FinishUnmatchedWord(State& s) { AppendCode(s, ClassCodeOf(s.CurrentClass)); }

}  // namespace kelvor
