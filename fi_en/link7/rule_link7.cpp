// Link 7 of the rule list has no rules yet: it hands the word on to
// link 8.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink7(State& s) { RuleLink8(s); }

}  // namespace kelvor
