// Link 14 of the rule list has no rules yet: it hands the word on to
// link 15.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink14(State& s) { RuleLink15(s); }

}  // namespace kelvor
