#include "finnish/stems/case_and_possessive_stems.h"

namespace kelvor {

// Placeholder until the rules are in.
void TranslateAdessive(State& /*s*/) {}

void ChooseAdessivePreposition(State& /*s*/) {}

}  // namespace kelvor
