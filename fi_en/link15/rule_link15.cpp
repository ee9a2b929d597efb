// Link 15 of the rule list has no rules yet: it hands the word on to
// link 16.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink15(State& s) { RuleLink16(s); }

}  // namespace kelvor
