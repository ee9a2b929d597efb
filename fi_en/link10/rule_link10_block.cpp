// The inner block of link 10: its stretches of rules in order. A rule that
// leaves ends the block only.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link10/link10_block_rules.h"

namespace kelvor {

void RuleLink10Block(State& s) {
  using namespace fien;
  if (Link10BlockOpeningRules(s) || Link10BlockPerfectRules(s) || Link10BlockPossessiveRules(s) ||
      Link10BlockPronounRules(s) || Link10BlockAgreementRules(s))
    return;
  Link10BlockClosingRules(s);
}

}  // namespace kelvor
