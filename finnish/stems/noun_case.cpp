#include "finnish/stems/case_and_possessive_stems.h"

namespace kelvor {

// Placeholder until the rules are in.
void AnalyseNounCase(State& s, int /*CaseEndingLength*/, std::u16string /*StemSuffix*/) {
  s.FoundFlag = 0;
}

}  // namespace kelvor
