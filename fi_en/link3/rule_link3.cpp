// Link 3 of the rule list has no rules yet: it hands the word on to link 4.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink3(State& s) { RuleLink4(s); }

}  // namespace kelvor
