#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

// Placeholder until the batch's rules are in: finds nothing and hands the word on.
void WordFormRules4(State& s) {
  s.FoundFlag = 0;
  WordFormRules5(s);
}

}  // namespace kelvor
