// The third link of the rule list is not written yet: a word that link 2
// leaves unfinished goes straight to the default treatment.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink3(State& s) { FinishUnmatchedWord(s); }

}  // namespace kelvor
