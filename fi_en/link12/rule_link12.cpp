// The twelfth link of the Finnish-to-English rule list: the opening that
// codes a word by its class, the sixteen rule runs in order, then link 13.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link12/link12_rules.h"

namespace kelvor {

void RuleLink12(State& s) {
  using namespace fien;
  if (Link12ClassCodeRules(s) || Link12InfinitiveAndGenitiveRules(s) ||
      Link12NegatedPerfectRules(s) || Link12QuestionArticleRules(s) ||
      Link12PartOfAndNumberRules(s) || Link12ModalInfinitiveRules(s) ||
      Link12CasePrepositionRules(s) || Link12AgeAndPronounRules(s) || Link12WordFixRules(s) ||
      Link12SentenceOpeningRules(s) || Link12AdverbAndNameRules(s) || Link12QuantityWordRules(s) ||
      Link12AdverbPlacementRules(s) || Link12VerbAfterVerbRules(s) || Link12ComparisonRules(s) ||
      Link12AgreementRules(s) || Link12AuxiliaryRewriteRules(s))
    return;
  RuleLink13(s);
}

}  // namespace kelvor
