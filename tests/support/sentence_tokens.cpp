#include "tests/support/sentence_tokens.h"

namespace kelvor {

void SetSourceTokens(State& s, const std::vector<std::u16string>& tokens) {
  s.SourceTokenCount = static_cast<int>(tokens.size());
  for (size_t i = 0; i < tokens.size(); ++i) s.setTokenAt(static_cast<int>(i) + 1, tokens[i]);
}

std::u16string JoinedSlots(const State& s) {
  std::u16string out;
  for (int i = 1; i <= s.TargetIndex; ++i) {
    if (i > 1) out += u"|";
    out += s.slotAt(i);
  }
  return out;
}

}  // namespace kelvor
