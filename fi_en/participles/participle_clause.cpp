// The participle sub-list: its stretches in order, then the sentence-opening
// participle.
#include "fi_en/participles/participle_clause.h"

#include "fi_en/participles/participle_steps.h"

namespace kelvor {

using namespace fien;

void RewriteParticipleClause(State& s, int& RuleFiredFlag) {
  if (FirstMergesAndGuards(s, RuleFiredFlag)) return;
  if (RelativeClauseRules(s, RuleFiredFlag)) return;
  if (AuxiliaryGroupRules(s, RuleFiredFlag)) return;
  if (OpeningAndLookAheadRules(s, RuleFiredFlag)) return;
  if (WhichHasRules(s, RuleFiredFlag)) return;
  if (AgreementAndModifierRules(s, RuleFiredFlag)) return;
  if (AgentAndIngClauseRules(s, RuleFiredFlag)) return;
  if (SentenceOpeningClauseRules(s, RuleFiredFlag)) return;
  RewriteOpeningParticiple(s, RuleFiredFlag);
}

}  // namespace kelvor
