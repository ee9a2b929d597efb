#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

// Placeholder until the batch's rules are in: finds nothing and hands the word on.
void WordFormRules7(State& s) {
  s.FoundFlag = 0;
  WordFormRules8(s);
}

}  // namespace kelvor
