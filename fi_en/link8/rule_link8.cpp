// Link 8 of the rule list has no rules yet: it hands the word on to
// link 9.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink8(State& s) { RuleLink9(s); }

}  // namespace kelvor
