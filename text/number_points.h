// The full stop inside a number ("3.5", "12.30", "1.2.2020").
//
// The sentence splitter and the token fix-ups of a run treat "." as the end
// of a sentence or as punctuation to drop. A full stop followed by a digit is
// therefore carried through the run as a character of its own, which no step
// reads as punctuation, and turned back into "." when the translation is
// written, so a number keeps its form.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// A private-use character: nothing the user types and nothing a rule writes.
inline constexpr char16_t kNumberPoint = u'\uE010';

// Every "." directly followed by a digit 0-9 becomes kNumberPoint.
std::u16string ProtectNumberPoints(std::u16string_view text);
// Every kNumberPoint becomes "." again.
std::u16string RestoreNumberPoints(std::u16string_view text);
// The same in place, for a whole text that need not be copied.
void RestoreNumberPointsIn(std::u16string& text);

}  // namespace kelvor
