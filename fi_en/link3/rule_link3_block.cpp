// The inner block of link 3 has no rules yet.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink3Block(State&) {}

}  // namespace kelvor
