#include "finnish/stems/case_and_possessive_stems.h"

namespace kelvor {

// Placeholder until the rules are in.
void AnalysePossessiveSuffix(State& s) { s.FoundFlag = 0; }

}  // namespace kelvor
