// The names a Finnish-to-English rule meets in its slots: a word copied from
// a capitalised word of the Finnish source sentence keeps its capital
// wherever a rule moves it, and the case changes leave it alone.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The text's first word, with a capital, copied from a capitalised word of
// the source sentence ("Sipilä" from "Sipilän", "Yle" from "Ylen"): a name,
// which keeps its capital wherever a rule moves it.
bool CopiedNameFromSource(const State& s, std::u16string_view t);
// LowerFirst for a text that moves away from the start of the sentence; a
// name copied from the source keeps its capital.
inline std::u16string LowerFirstKeepingNames(const State& s, std::u16string_view t) {
  return CopiedNameFromSource(s, t) ? std::u16string(t) : LowerFirst(t);
}

// The whole text in lower case, unless its first word is a name copied from
// the source (then the text is left as it is).
inline std::u16string LowerKeepingNames(const State& s, std::u16string_view t) {
  return CopiedNameFromSource(s, t) ? std::u16string(t) : Lower(t);
}

// A text whose first letter the start of the sentence lowered gets it back
// when its first word is a name copied from the source ("yle": "Yle").
inline std::u16string NameCapitalBack(const State& s, std::u16string_view t) {
  const std::u16string capital = UpperFirst(t);
  return CopiedNameFromSource(s, capital) ? capital : std::u16string(t);
}

}  // namespace kelvor::fien
