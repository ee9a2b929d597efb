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

// The same with `pending` (a preposition) pending before the word
// ("a-studiossa": in, "a-studio").
inline Finish AnswerHandledAfter(State& s, std::u16string_view text, int word_class,
                                 std::u16string_view pending) {
  AnswerWord(s, text, word_class);
  s.PendingWord = pending;
  return Finish::kHandled;
}

}  // namespace kelvor
