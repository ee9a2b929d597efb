// Link 6 of the rule list has no rules yet: it hands the word on to
// link 7.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink6(State& s) { RuleLink7(s); }

}  // namespace kelvor
