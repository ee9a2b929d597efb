#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

// Placeholder until the batch's rules are in: finds nothing.
void WordFormRules8(State& s) { s.FoundFlag = 0; }

}  // namespace kelvor
