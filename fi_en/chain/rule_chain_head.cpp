#include <cassert>

#include "driver/state/codes.h"
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

void RuleChainHead(State& s) {
  ReplaceCodes(s, kCodePhrase, kCodeAbsorbed);
  // A pass-through slot before this word took no code: fill its place.
  if (Len(s.CodeString) == s.TargetIndex - 3) AppendCode(s, kCodeAbsorbed);
  assert(CodeInvariantHolds(s));
  FinishUnmatchedWord(s);
}

}  // namespace kelvor
