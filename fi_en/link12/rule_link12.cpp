// Link 12 of the rule list has no rules yet: it hands the word on to
// link 13.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink12(State& s) { RuleLink13(s); }

}  // namespace kelvor
