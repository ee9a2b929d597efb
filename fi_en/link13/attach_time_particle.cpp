// The time-particle sub-rule is not written yet: nothing changes.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void AttachTimeParticle(State&, int&) {}

}  // namespace kelvor
