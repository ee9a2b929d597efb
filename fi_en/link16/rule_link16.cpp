// Link 16 of the rule list has no rules yet: it hands the word on to
// link 17.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink16(State& s) { RuleLink17(s); }

}  // namespace kelvor
