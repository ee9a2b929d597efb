#include "lexicon/lookup.h"

namespace kelvor {

// Until the dictionaries are loaded nothing is found.
void LookUpWord(State& s, int /*strip_count*/, std::u16string /*ending*/) {
  s.PumpEvents();
  s.FoundFlag = 0;
}

}  // namespace kelvor
