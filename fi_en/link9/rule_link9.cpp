// The ninth link of the Finnish-to-English rule list: its runs of rules in
// order; a word that none ends goes on to link 10.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link9/link9_rules.h"

namespace kelvor {

void RuleLink9(State& s) {
  using namespace fien;
  if (Link9OpeningRules(s)) return;
  if (Link9SecondRules(s)) return;
  if (Link9ThirdRules(s)) return;
  if (Link9FourthRules(s)) return;
  if (Link9ClosingRules(s)) return;
  RuleLink10(s);
}

}  // namespace kelvor
