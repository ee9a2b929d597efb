// The participle sub-list: its stretches in order, then the sentence-opening
// participle.
#include "fi_en/participles/participle_clause.h"

#include "fi_en/participles/participle_steps.h"
#include "state/finish.h"

namespace kelvor {

using namespace fien;

Finish RewriteParticipleClause(State& s) {
  const Finish said =
      FirstEnding(s, {FirstMergesAndGuards, RelativeClauseRules, AuxiliaryGroupRules,
                      OpeningAndLookAheadRules, WhichHasRules, AgreementAndModifierRules,
                      AgentAndIngClauseRules, SentenceOpeningClauseRules});
  // A stretch that stopped the sub-list without finishing the word leaves
  // the calling link to go on with its own next rule.
  if (said == Finish::kLeave) return Finish::kGoOn;
  if (said == Finish::kHandled) return Finish::kHandled;
  return RewriteOpeningParticiple(s);
}

}  // namespace kelvor
