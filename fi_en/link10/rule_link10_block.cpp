// The inner block of link 10 has no rules yet.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink10Block(State&) {}

}  // namespace kelvor
