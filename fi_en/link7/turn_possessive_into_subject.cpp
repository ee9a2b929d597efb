// The possessive-to-subject sub-rule is not written yet: nothing changes.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void TurnPossessiveIntoSubject(State&) {}

}  // namespace kelvor
