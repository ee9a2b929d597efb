// Not written yet: the word goes on to link 3.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link2/link2_rules.h"

namespace kelvor::fien {

void Link2ClosingRules(State& s) { RuleLink3(s); }

}  // namespace kelvor::fien
