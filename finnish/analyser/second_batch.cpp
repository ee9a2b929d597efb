#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

// Placeholder until the batch's rules are in: finds nothing and hands the word on.
void WordFormRules2(State& s) {
  s.FoundFlag = 0;
  WordFormRules3(s);
}

}  // namespace kelvor
