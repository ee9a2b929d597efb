// The fourteenth link of the Finnish-to-English rule list: its rule runs in
// order, then link 15.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link14/link14_rules.h"

namespace kelvor {

void RuleLink14(State& s) {
  using namespace fien;
  Link14Locals l;
  if (Link14NegationAndAgoRules(s, l) || Link14FinalVerbAndQuestionRules(s, l) ||
      Link14NumeralAndPossessiveRules(s, l) || Link14PerfectAndCoordinationRules(s, l) ||
      Link14ParticipleAndNumberRules(s, l) || Link14HeldVerbAndPossessionRules(s, l) ||
      Link14FixedWordAndSharedPrepositionRules(s, l) || Link14NumberAndAuxiliaryRules(s, l) ||
      Link14GenitiveNameRules(s, l) || Link14NounPhraseRules(s, l) || Link14PhraseMoveRules(s, l) ||
      Link14ClosingRules(s, l))
    return;
  RuleLink15(s);
}

}  // namespace kelvor
