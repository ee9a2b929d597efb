// The last part of a Finnish compound, read from the words the data know.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor {

// Whether word (small letters) is a headword of the Finnish dictionary index
// as it stands. Reads the loaded blocks only; selects no block.
bool IsFinnishHeadword(const State& s, std::u16string_view word);

// The last part of word (small letters) read as a compound of two words the
// data know: the shortest first part of at least three letters that is a
// headword, itself or before a linking genitive "n" ("kahvi-n-keitin"),
// followed by a rest of at least three letters that is a headword, or a
// Finnish word of the open word file of at least six letters ("keitin",
// which the dictionary holds only as a translation). Empty when word is no
// such compound. With `first_at_least`, only first parts of at least that
// many letters are tried: a caller that needs only a last part within the
// word's last letters does not pay for the splits before them.
std::u16string_view FinnishCompoundLastPart(const State& s, std::u16string_view word,
                                            size_t first_at_least = 0);

}  // namespace kelvor
