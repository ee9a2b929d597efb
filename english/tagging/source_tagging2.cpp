#include "english/tagging/source_tagging.h"

namespace kelvor {

// Until the second analysis is built it finds nothing more: the word goes on
// to the dispatcher's own lookup.
void TagEnglishSourceWord2(State& s, int& RuleFiredFlag) {
  (void)RuleFiredFlag;
  s.FoundFlag = 0;
}

}  // namespace kelvor
