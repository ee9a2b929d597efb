// The inner block of the third link, run once for a word from the middle of
// the link's rules. It reports through RuleFiredFlag: 0 when no rule of it
// finished the word (the link goes on, keeping what the block changed), 1 or
// 2 when one did.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link3/link3_rules.h"

namespace kelvor {

void RuleLink3Block(State& s) {
  using namespace fien;
  s.RuleFiredFlag = 0;
  if (Link3BlockOpeningRules(s)) return;
  if (Link3BlockPrepositionRules(s)) return;
  if (Link3BlockTitleRules(s)) return;
  Link3BlockEndRules(s);
}

}  // namespace kelvor
