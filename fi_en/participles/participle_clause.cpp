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
  if (said != Finish::kGoOn) return ReportHandled(s, said);
  return RewriteOpeningParticiple(s);
}

}  // namespace kelvor
