// Lower case for a slot that a rule moves away from the start of the
// sentence, which a name copied from the source does not take.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/slot_words.h"

namespace kelvor::fien {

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
