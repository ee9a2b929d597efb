// The links of the rule list after its head. They are not written yet: a
// word that the head leaves unfinished goes straight to the default
// treatment.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink2(State& s) { FinishUnmatchedWord(s); }

}  // namespace kelvor
