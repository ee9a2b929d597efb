// The last link of the Finnish-to-English rule list: its seven rule groups
// in order, then the closing rules; a word that none of them ended gets the
// default treatment, here and nowhere else.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link17/link17_rules.h"

namespace kelvor {

void RuleLink17(State& s) {
  using namespace fien;
  if (Link17ComparativeAndPossessionRules(s) || Link17CoordinationAndTitleRules(s) ||
      Link17AuxiliaryAndCompoundRules(s) || Link17GenitivePhraseRules(s) ||
      Link17ParticipleAndPronounRules(s) || Link17TitleAndSenseRules(s) ||
      Link17NameAndFunctionWordRules(s) || Link17ClauseAndFixedWordRules(s) ||
      Link17QuantityAndOpeningRules(s) || Link17CompoundAndSenseRules(s) ||
      Link17CoordinationAndGenitiveRules(s) || Link17PassiveAndParticipleRules(s) ||
      Link17GenitiveAndAgreementRules(s) || Link17NounAndRoadRules(s) ||
      Link17ClosingRules(s) || Link17LateClosingRules(s))
    return;
  FinishUnmatchedWord(s);
}

}  // namespace kelvor
