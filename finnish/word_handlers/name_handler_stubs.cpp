#include "finnish/word_handlers/word_handlers.h"

namespace kelvor {

// Until the hyphenated-word and name handlers are built they recognise
// nothing: nothing is appended.

void TranslateHyphenatedFinnish(State&) {}
void KeepPersonName(State&) {}
void TranslateProperName(State&) {}

}  // namespace kelvor
