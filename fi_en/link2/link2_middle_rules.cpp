// Not written yet.
#include "fi_en/link2/link2_rules.h"

namespace kelvor::fien {

bool Link2MiddleRules(State& /*s*/) { return false; }

}  // namespace kelvor::fien
