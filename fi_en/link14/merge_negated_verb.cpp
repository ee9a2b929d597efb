// The sentence-final verb merge is not written yet: nothing changes.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void MergeNegatedVerb(State&) {}

}  // namespace kelvor
