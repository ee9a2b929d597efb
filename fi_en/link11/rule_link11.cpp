// The eleventh link of the Finnish-to-English rule list: its runs of rules in
// order. A rule that ends the word ends the list for it; a word that no rule
// ended goes on to link 12.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link11/link11_rules.h"

namespace kelvor {

void RuleLink11(State& s) {
  using namespace fien;
  if (Link11MergeGenitiveRules(s)) return;
  if (Link11VerbNegationRules(s)) return;
  if (Link11PerfectPrepositionRules(s)) return;
  if (Link11NounPhraseMergeRules(s)) return;
  if (Link11GenitivePhraseRules(s)) return;
  if (Link11NumeralNegationRules(s)) return;
  if (Link11CoordinationPerfectRules(s)) return;
  if (Link11MonthPossessiveRules(s)) return;
  if (Link11PronounAuxiliaryRules(s)) return;
  if (Link11ClosingRules(s)) return;
  RuleLink12(s);
}

}  // namespace kelvor
