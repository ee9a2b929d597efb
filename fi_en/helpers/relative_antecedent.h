// The relative pronoun chosen by the noun its clause follows: "who" or
// "whom" after a person, "which" after a thing.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor::fien {

// For every relative clause of the finished Finnish-to-English sentence
// whose pronoun stands right after its noun's comma, the pronoun its noun
// asks for.
void ChooseRelativePronouns(State& s);

// Whether an English noun, in lower case, names a person ("mother",
// "teachers", "children"), from a hand-kept list of everyday person nouns.
bool IsPersonNoun(std::u16string_view noun);

}  // namespace kelvor::fien
