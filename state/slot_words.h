// Small text tests and edits that the shared Finnish-to-English helpers use
// on output slots: first words, closed-key list tests, the lower-case test
// and the codes and marks of the previous words.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/slot_actions.h"
#include "state/state.h"

namespace kelvor {

// The first character equals its lower-case form (the empty text too).
inline bool NotUpperStart(std::u16string_view t) {
  return t.empty() || LowerChar(t.front()) == t.front();
}

// Position of the first blank, 0 when there is none.
inline long FirstBlank(std::u16string_view t) { return Find(t, u" "); }
// The text up to and including the first blank; "" when there is no blank.
inline std::u16string FirstWordWithBlank(std::u16string_view t) {
  long p = FirstBlank(t);
  return p > 0 ? Left(t, p) : std::u16string();
}
// A slot's first word and the words after it, split as SplitFirstWord
// splits them. A one-word text is its own first word, with nothing after
// it; the empty text gives "" for both. A list test on the first word reads
// "the first word and its blank", which a one-word slot does not have, so
// it is false there: a test that a one-word slot reaches says HasBlank
// beside the lookup.
inline std::u16string FirstWord(std::u16string_view t) {
  const long p = FirstBlank(t);
  return p > 0 ? Left(t, p - 1) : std::u16string(t);
}
// The text after the first blank; "" when there is none.
inline std::u16string CutFirstWord(std::u16string_view t) {
  const long p = FirstBlank(t);
  return p > 0 ? Mid(t, p + 1) : std::u16string();
}

// The last n characters of word, closed, found in the list.
inline bool LastLettersIn(std::u16string_view list, std::u16string_view word, long n) {
  return IsEntryOf(list, Right(word, n));
}
template <size_t N>
inline bool LastLettersIn(const char16_t (&list)[N], std::u16string_view word, long n) {
  return IsEntryOf(list, Right(word, n));
}

// Codes and marks at slots relative to the current word.
inline void SetCodeRel(State& s, int k, std::u16string_view code) {
  SetCodeAt(s, s.TargetIndex + k, code);
}
inline void SetMarkRel(State& s, int k, std::u16string_view mark) {
  SetMarkAt(s, s.TargetIndex + k, mark);
}

// The first character of a text in lower case; the empty text stays.
inline std::u16string LowerFirst(std::u16string_view t) {
  std::u16string r(t);
  if (!r.empty()) r[0] = LowerChar(r[0]);
  return r;
}
}  // namespace kelvor
