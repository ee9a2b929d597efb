#include "english/tagging/source_tagging.h"

namespace kelvor {

// Until the tagging is built it finds nothing.
void TagEnglishSourceWord(State& s, int& RuleFiredFlag) {
  RuleFiredFlag = 0;
  s.FoundFlag = 0;
}

}  // namespace kelvor
