// Not written yet.
#include "fi_en/link2/link2_rules.h"

namespace kelvor {

void ReplaceBeWithHave(State& /*s*/) {}
void ReplaceBeWithHaveInPhrase(State& /*s*/) {}
void ReplaceDoNotWithBeNot(State& /*s*/) {}

}  // namespace kelvor
