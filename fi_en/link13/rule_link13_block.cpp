// The inner block of link 13: its stretches of rules in order. It answers
// kHandled when one of its rules finished the word (or a sub-rule it called
// reported that it did), otherwise kGoOn.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link13/link13_block_rules.h"
#include "state/codes.h"

namespace kelvor {

Finish RuleLink13Block(State& s) {
  using namespace fien;
  Link13BlockCall call;
  call.NegationSlot = static_cast<int>(FindCode(s, kCodeNegation));
  if (Link13BlockOpeningRules(s, call) || Link13BlockNameRules(s, call) ||
      Link13BlockAuxiliaryRules(s, call) || Link13BlockNegationRules(s, call) ||
      Link13BlockNounSequenceRules(s, call) || Link13BlockCoordinationRules(s, call) ||
      Link13BlockGenitiveRules(s, call) || Link13BlockClosingRules(s, call))
    return Finish::kHandled;
  return Finish::kGoOn;
}

}  // namespace kelvor
