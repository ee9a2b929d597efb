#include "finnish/analyser/temporal_construction.h"

namespace kelvor {

// Not built yet: it analyses nothing and changes nothing.
void TranslateTemporalConstruction(State&, int& RuleFiredFlag) { RuleFiredFlag = 0; }

}  // namespace kelvor
