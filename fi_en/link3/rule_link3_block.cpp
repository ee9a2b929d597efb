// The inner block of the third link, run once for a word from the middle of
// the link's rules. It answers kHandled when a rule of it ended the word,
// otherwise kGoOn (the link goes on, keeping what the block changed).
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link3/link3_rules.h"

namespace kelvor {

Finish RuleLink3Block(State& s) {
  using namespace fien;
  const Finish said = FirstEnding(s, {Link3BlockOpeningRules, Link3BlockPrepositionRules,
                                      Link3BlockTitleRules, Link3BlockEndRules});
  return said == Finish::kHandled ? said : Finish::kGoOn;
}

}  // namespace kelvor
