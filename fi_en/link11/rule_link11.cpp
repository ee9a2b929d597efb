// Link 11 of the rule list has no rules yet: it hands the word on to
// link 12.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink11(State& s) { RuleLink12(s); }

}  // namespace kelvor
