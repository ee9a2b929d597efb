// A state holding the program's own paradigm and suffix tables (read from
// the built program folder), for tests of rules whose results depend on real
// Finnish forms.
#pragma once

#include <memory>

#include "state/state.h"

namespace kelvor {

// Data folders set, the shipped morphology loaded, token arrays dimensioned.
std::unique_ptr<State> NewStateWithShippedMorphology();

}  // namespace kelvor
