// The inner block of link 13 has no rules yet.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink13Block(State&) {}

}  // namespace kelvor
