// The third link of the Finnish-to-English rule list: its runs of rules in
// order (the inner block runs in the middle of the negation rules). A rule
// that ends the word ends the list for it; a word no rule ended goes on to
// link 4.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link3/link3_rules.h"

namespace kelvor {

void RuleLink3(State& s) {
  using namespace fien;
  if (Link3OpeningRules(s)) return;
  if (Link3NumberPronounRules(s)) return;
  if (Link3NounJoinRules(s)) return;
  if (Link3NegationRules(s)) return;
  if (Link3MergeFixRules(s)) return;
  if (Link3TimeAgreementRules(s)) return;
  if (Link3AdessiveGenderRules(s)) return;
  if (Link3PerfectDateRules(s)) return;
  if (Link3GenitiveSenseRules(s)) return;
  if (Link3ClockAuxiliaryRules(s)) return;
  if (Link3SubjectRules(s)) return;
  if (Link3ClosingRules(s)) return;
  RuleLink4(s);
}

}  // namespace kelvor
