#include "en_fi/cascade/cascade.h"

namespace kelvor {

void EnglishFinnishRules2(State& s) { EnglishFinnishRules3(s); }

}  // namespace kelvor
