// The sixteenth link of the Finnish-to-English rule list: its groups in
// order, then link 17 for a word none of them finished.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link16/link16_rules.h"

namespace kelvor {

void RuleLink16(State& s) {
  using namespace fien;
  if (Link16OpeningRules(s) || Link16ReflexiveAndAdpositionRules(s) ||
      Link16WordSenseAndParticipleRules(s) || Link16GenitiveAndBeingPhraseRules(s) ||
      Link16MergeAndNegationRules(s) || Link16AuxiliaryAndNegativeVerbRules(s) ||
      Link16ModifierMergeRules(s) || Link16ArticleAndParticipleRules(s) ||
      Link16ArticleAndHeldVerbRules(s) || Link16MonthAndPossessionRules(s) ||
      Link16AgreementRules(s) || Link16GenitiveAndFirstWordRules(s) || Link16DegreeWordRules(s) ||
      Link16NumeralAndPrepositionRules(s) || Link16GenitiveJoinRules(s) ||
      Link16ClosingVerbRules(s))
    return;
  RuleLink17(s);
}

}  // namespace kelvor
