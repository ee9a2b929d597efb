// The participle sub-list: its stretches in order, then the sentence-opening
// participle.
#include "fi_en/participles/participle_clause.h"

#include "fi_en/participles/participle_steps.h"
#include "state/finish.h"

namespace kelvor {

using namespace fien;

Finish RewriteParticipleClause(State& s) {
  if (FirstMergesAndGuards(s)) return Reported(s);
  if (RelativeClauseRules(s)) return Reported(s);
  if (AuxiliaryGroupRules(s)) return Reported(s);
  if (OpeningAndLookAheadRules(s)) return Reported(s);
  if (WhichHasRules(s)) return Reported(s);
  if (AgreementAndModifierRules(s)) return Reported(s);
  if (AgentAndIngClauseRules(s)) return Reported(s);
  if (SentenceOpeningClauseRules(s)) return Reported(s);
  RewriteOpeningParticiple(s);
  return Reported(s);
}

}  // namespace kelvor
