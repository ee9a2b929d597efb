#include "english/lookup/hyphenated.h"

namespace kelvor {

// Until these handlers are built they find nothing.
void TranslateHyphenatedEnglish(State& s) { s.FoundFlag = 0; }
void TranslateEnglishPronoun(State&, int&) {}

}  // namespace kelvor
