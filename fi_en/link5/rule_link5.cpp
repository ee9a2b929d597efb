// Link 5 of the rule list has no rules yet: it hands the word on to
// link 6.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink5(State& s) { RuleLink6(s); }

}  // namespace kelvor
