#include "driver/state/codes.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor {

int FunctionCodePositions(const State& s) {
  int sum = 0;
  for (const char16_t* code : {u"61", u"90", u"91", u"95"})
    sum += static_cast<int>(FindCode(s, code));
  return sum;
}

// Not built yet: it only refreshes FunctionCodeSeen and clears
// RuleFiredFlag (nothing rewritten).
void TranslateVerbPhrase(State& s) {
  s.FunctionCodeSeen = FunctionCodePositions(s);
  s.RuleFiredFlag = 0;
}

}  // namespace kelvor
