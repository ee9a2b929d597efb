// How a special-word handler answers a word: one new output slot with the
// text, its class, and FoundFlag 1.
#pragma once

#include <string_view>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

inline void AnswerWord(State& s, std::u16string_view text, int word_class) {
  s.appendSlot(text);
  s.CurrentClass = word_class;
  s.FoundFlag = 1;
}

// The same for a handler that reports its result: kHandled.
inline Finish AnswerHandled(State& s, std::u16string_view text, int word_class) {
  AnswerWord(s, text, word_class);
  return Finish::kHandled;
}

}  // namespace kelvor
