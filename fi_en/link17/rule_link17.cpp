// Link 17 of the rule list has no rules yet: it hands the word on to
// the default treatment.
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleLink17(State& s) { FinishUnmatchedWord(s); }

}  // namespace kelvor
