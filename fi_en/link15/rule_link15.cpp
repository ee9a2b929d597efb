// The fifteenth link of the Finnish-to-English rule list: its runs of repair
// rules in order, then link 16.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link15/link15_rules.h"

namespace kelvor {

void RuleLink15(State& s) {
  using namespace fien;
  if (Link15ProgressiveAndPronounRules(s) || Link15GenitiveJoinRules(s) ||
      Link15GenitivePhraseRules(s) || Link15PrepositionAndNameRules(s) ||
      Link15InfinitiveAndGenitiveRules(s) || Link15QuantityAndPhraseRules(s) ||
      Link15AuxiliaryAndPronounRules(s) || Link15QuantityAndIntensifierRules(s) ||
      Link15PossessiveAndGenitiveRules(s) || Link15TrackedPossessiveAndFixRules(s) ||
      Link15PhraseOrderRules(s) || Link15AgreementAndWordFixRules(s) ||
      Link15PossessiveAndPassiveRules(s) || Link15NumberAndSenseRules(s) ||
      Link15HeldVerbAndGenitiveRules(s) || Link15PostpositionAndPhraseRules(s))
    return;
  RuleLink16(s);
}

}  // namespace kelvor
