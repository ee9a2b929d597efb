// The middle run of link 2: its groups of rules in order. A rule that ends
// the word ends the run and the link for it.
#include "fi_en/link2/link2_middle_steps.h"
#include "fi_en/link2/link2_rules.h"

namespace kelvor::fien {

bool Link2MiddleRules(State& s) {
  return GenitiveMergeAndWhenRules(s) || WordFixAndPrepositionRules(s) ||
         PossessiveAndNamePairRules(s) || YearPhraseAndAgreementRules(s) ||
         GenitivePhraseAndPronounRules(s) || CasePrepositionAndCopulaRules(s);
}

}  // namespace kelvor::fien
