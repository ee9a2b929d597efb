// The fifth link of the Finnish-to-English rule list: its runs of rules in
// order. A rule that ends the word ends the list for it; a word that no rule
// ended goes on to link 6.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link5/link5_rules.h"

namespace kelvor {

void RuleLink5(State& s) {
  using namespace fien;
  Link5Call call;
  if (Link5VerbFormRules(s, call)) return;
  if (Link5CoordinationDateRules(s, call)) return;
  if (Link5GenitiveInfinitiveRules(s, call)) return;
  if (Link5ProgressivePossessionRules(s)) return;
  if (Link5AdpositionModalRules(s)) return;
  if (Link5NameSenseRules(s)) return;
  if (Link5NumberJoinRules(s)) return;
  if (Link5ClosingRules(s)) return;
  RuleLink6(s);
}

}  // namespace kelvor
