// The sixth link of the Finnish-to-English rule list: its runs of rules in
// order. A rule that ends the word ends the list for it; a word no rule
// ended goes on to link 7.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link6/link6_rules.h"

namespace kelvor {

void RuleLink6(State& s) {
  using namespace fien;
  s.PumpEvents();
  if (Link6NegationMentionRules(s)) return;
  if (Link6InfinitivePerfectRules(s)) return;
  if (Link6GenitivePossessiveRules(s)) return;
  if (Link6PrepositionNegationRules(s)) return;
  if (Link6ParticipleQuantityRules(s)) return;
  if (Link6NameDateRules(s)) return;
  if (Link6ArticleHyphenRules(s)) return;
  if (Link6MergeClosingRules(s)) return;
  RuleLink7(s);
}

}  // namespace kelvor
