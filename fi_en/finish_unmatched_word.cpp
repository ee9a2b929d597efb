#include "driver/codes.h"
#include "fi_en/rule_chain.h"

namespace kelvor {

void FinishUnmatchedWord(State& s) { AppendCode(s, ClassCodeOf(s.CurrentClass)); }

}  // namespace kelvor
