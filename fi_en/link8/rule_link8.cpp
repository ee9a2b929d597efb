// The eighth link of the Finnish-to-English rule list: its two runs of rules
// in order; a word that neither ends goes on to link 9.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link8/link8_rules.h"

namespace kelvor {

void RuleLink8(State& s) {
  using namespace fien;
  if (Link8FirstRules(s)) return;
  if (Link8LastRules(s)) return;
  RuleLink9(s);
}

}  // namespace kelvor
