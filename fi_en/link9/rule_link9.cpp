// Link 9 of the rule list has no rules yet: it hands the word on to
// link 10.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink9(State& s) { RuleLink10(s); }

}  // namespace kelvor
