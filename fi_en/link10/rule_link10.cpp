// The tenth link of the Finnish-to-English rule list: its opening rules, the
// essive gate, then the gated groups in order. A word no rule finished goes
// on to link 11.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link10/link10_rules.h"

namespace kelvor {

void RuleLink10(State& s) {
  using namespace fien;
  Link10Locals v;
  if (Link10OpeningRules(s, v)) return;
  if (Link10EssiveGate(s, v)) return;
  if (Link10GatedOpeningRules(s, v) || Link10NegationAndSenseRules(s, v) ||
      Link10PerfectAndPronounRules(s, v) || Link10NounPhraseRules(s, v) ||
      Link10PrepositionalRules(s, v) || Link10PendingAndFutureRules(s, v) ||
      Link10ClosingRules(s, v))
    return;
  RuleLink11(s);
}

}  // namespace kelvor
