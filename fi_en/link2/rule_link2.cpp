// The second link of the Finnish-to-English rule list: its runs of rules in
// order. A rule that ends the word ends the list for it.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link2/link2_rules.h"

namespace kelvor {

void RuleLink2(State& s) {
  using namespace fien;
  if (Link2OpeningRules(s)) return;
  if (Link2MiddleRules(s)) return;
  Link2ClosingRules(s);
}

}  // namespace kelvor
