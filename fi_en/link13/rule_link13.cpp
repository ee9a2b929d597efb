// Link 13 of the rule list has no rules yet: it hands the word on to
// link 14.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink13(State& s) { RuleLink14(s); }

}  // namespace kelvor
