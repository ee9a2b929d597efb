// Link 10 of the rule list has no rules yet: it hands the word on to
// link 11.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink10(State& s) { RuleLink11(s); }

}  // namespace kelvor
