// The seventh link of the Finnish-to-English rule list: its runs of rules in
// order. A rule that ends the word ends the list for it; a word that none
// ends goes on to link 8.
#include "core/ustr.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link7/link7_rules.h"
#include "state/codes.h"

namespace kelvor {

namespace fien {

void EmptyNegationSlot(State& s, int slot) {
  if (slot <= 0) return;
  s.setSlotAt(slot, u"");
  SetCodeAt(s, slot, kCodeAbsorbed);
}

bool ReadsAsPositiveNumber(std::u16string_view text) { return NumericValue(text) > 0; }

}  // namespace fien

void RuleLink7(State& s) {
  using namespace fien;
  Link7Run run;
  if (Link7OpeningRules(s, run)) return;
  if (Link7QuantityRules(s, run)) return;
  if (Link7TimeNumeralRules(s, run)) return;
  if (Link7GenitiveRules(s, run)) return;
  if (Link7NegationRules(s, run)) return;
  if (Link7PossessionRules(s, run)) return;
  if (Link7AgentRules(s, run)) return;
  if (Link7ClosingRules(s, run)) return;
  RuleLink8(s);
}

}  // namespace kelvor
