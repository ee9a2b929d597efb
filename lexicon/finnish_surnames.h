// Whether a word reads as a Finnish surname.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor {

// Whether the word as typed reads as a Finnish surname: a surname of the
// surname data in its base form or with a case ending ("Koivisto",
// "Koiviston"), or a capitalised form of a name in -nen ("Virtanen",
// "Virtasen").
bool ReadsAsFinnishSurname(State& s, std::u16string_view typed);

}  // namespace kelvor
