// Link 4 of the rule list has no rules yet: it hands the word on to
// link 5.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink4(State& s) { RuleLink5(s); }

}  // namespace kelvor
