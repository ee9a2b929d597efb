#include "en_fi/cascade/cascade.h"

namespace kelvor {

// Without rules of its own the last stage leaves the word to the driver's
// default code.
void EnglishFinnishRules3(State& /*s*/) {}

}  // namespace kelvor
