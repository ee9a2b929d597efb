// The prepositional-phrase repairs are not written yet: nothing changes.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void FixPrepositionalPhrase(State&, int&) {}

}  // namespace kelvor
