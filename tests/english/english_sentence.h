// Puts an English test sentence into the source tokens.
#pragma once

#include <string>
#include <vector>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor::testing {

// The words at the odd source slots, words[i] followed by separators[i] (a
// single blank where none is given, a full stop after the last word). The
// current word is word number current (1-based), nothing is found yet and no
// output word stands before it.
inline void PutEnglishSentence(State& s, const std::vector<std::u16string>& words, int current = 1,
                               const std::vector<std::u16string>& separators = {}) {
  for (auto& t : s.SourceTokens) t.clear();
  for (size_t i = 0; i < words.size(); ++i) {
    const bool last = i + 1 == words.size();
    // Written as the tokeniser writes them, so that what is kept of the
    // tokens of an earlier sentence is not read for this one.
    s.setTokenAt(static_cast<int>(2 * i + 1), words[i]);
    s.setTokenAt(static_cast<int>(2 * i + 2),
                 i < separators.size() ? separators[i] : std::u16string(last ? u"." : u" "));
  }
  s.SourceTokenCount = static_cast<int>(2 * words.size());
  s.SourceIndex = 2 * current - 1;
  s.TargetIndex = 0;
  s.FoundFlag = 0;
  s.TypedWord = words[static_cast<size_t>(current - 1)];
  s.LookupKey = Lower(s.TypedWord);
}

}  // namespace kelvor::testing
