// Letters typed in decomposed form.
//
// Some systems paste a letter with a diacritic as the base letter followed by
// a combining mark ("a" + U+0308 for "ä"). The dictionaries, the word lists
// and every rule know only the composed letters, so text is brought to the
// composed form where it enters the engine.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// Every base letter followed by a combining grave, acute, circumflex, tilde,
// diaeresis, ring above, cedilla or caron that together make a letter of
// Windows-1252 ("a" + U+0308 -> "ä", "S" + U+030C -> "Š") becomes that
// letter; every other character, and a combining mark that makes no such
// letter, stays as it is.
std::u16string ComposeLatinLetters(std::u16string_view text);

}  // namespace kelvor
