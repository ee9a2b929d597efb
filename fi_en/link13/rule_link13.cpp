// The thirteenth link of the Finnish-to-English rule list: its runs in
// order, the inner block half-way through them, then link 14.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link13/link13_rules.h"

namespace kelvor {

void RuleLink13(State& s) {
  using namespace fien;
  if (Link13OpeningRules(s) || Link13GenitivePhraseRules(s) ||
      Link13HyphenAndGenitiveJoinRules(s) || Link13NameAndNumberRules(s) ||
      Link13InfinitiveAndParticipleRules(s) || Link13WordSenseAndGenitiveRules(s) ||
      Link13PhraseMergeRules(s) || Link13NegatedPerfectAndBeRules(s) ||
      Link13GenitiveOpeningRules(s) || Link13VerbFormRules(s) ||
      Link13InnerBlockAndPassiveRules(s) || Link13WordFixRules(s) ||
      Link13BeAgreementRules(s) || Link13GenitivePairAndSenseRules(s) ||
      Link13ClauseAndNegationRules(s) || Link13ClosingRules(s))
    return;
  RuleLink14(s);
}

}  // namespace kelvor
