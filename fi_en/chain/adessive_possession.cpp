// The adessive possession builder is not written yet: nothing changes.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void BuildAdessivePossession(State&, int&) {}

}  // namespace kelvor
