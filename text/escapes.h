// The user's own typed marks inside the engine's text.
#pragma once

#include <string>

namespace kelvor {

// Turns the escapes that stand for the user's own "@@", "xx", "û" and "ÿ"
// back into the characters typed.
void RestoreTypedMarks(std::u16string& text);

}  // namespace kelvor
