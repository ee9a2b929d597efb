// The fourth link of the Finnish-to-English rule list: its rule groups in
// order. A rule that ends the word ends the list for it; a word that no rule
// ended goes on to link 5.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"

namespace kelvor {

namespace fien {

int Link4CodePosition(const State& s, std::u16string_view code) { return FirstCodeSlot(s, code); }

void Link4TakeNegationWord(State& s, int slot) {
  s.setSlotAt(slot, u"");
  AbsorbSlot(s, slot);
}

std::u16string Link4SeparatorAfterFirst(const State& s) {
  const std::u16string separator = s.slot(-3);
  return separator.empty() ? std::u16string(u" ") : separator;
}

void Link4FoldBack(State& s, int back, std::u16string_view joined) {
  const int k = s.TargetIndex - back;
  if (k < 1) return;
  s.setSlotAt(k, joined);
  s.TargetIndex = k;
  if (Len(s.CodeString) > k + 1) s.CodeString.resize(static_cast<size_t>(k + 1));
}

void Link4MergeBack(State& s, int back, std::u16string_view joined) {
  const int k = s.TargetIndex - back;
  if (k < 1) return;
  s.setSlotAt(k, joined);
  s.TargetIndex = k;
  if (Len(s.CodeString) > k - 1) s.CodeString.resize(static_cast<size_t>(k - 1));
}

}  // namespace fien

void RuleLink4(State& s) {
  using namespace fien;
  // The translation is tested without the blanks around it.
  s.setSlot(0, Trim(s.slot(0)));
  if (Link4SeparatorAndDateRules(s) || Link4NegationAndNumberRules(s)) return;
  if (Link4PhraseMergeRules(s) || Link4AuxiliaryAndAgeRules(s)) return;
  if (Link4GenitiveMergeRules(s) || Link4PerfectAndPhraseRules(s)) return;
  if (Link4VerbFormRules(s) || Link4NumberAndNounPhraseRules(s)) return;
  if (Link4MergeAndNegationRules(s) || Link4ArticleAndOrderRules(s)) return;
  if (Link4InfinitiveRules(s) || Link4ClauseRules(s)) return;
  if (Link4NameAndArticleRules(s) || Link4PossessiveAndNumberRules(s)) return;
  if (Link4DoSupportRules(s) || Link4ParticipleAndPhraseRules(s)) return;
  RuleLink5(s);
}

}  // namespace kelvor
