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

// Whether a noun names a person by its meaning: its English, in lower case,
// is a person noun of the hand-kept list or one whose commonest sense is a
// person's ("captain", "judge", "bishop"; not "computer" nor "bank"), in the
// singular or the plural; or its Finnish base form, in lower case, is formed
// to name a person: an agent noun ("ampuja", "myyjä"), a woman in -tar
// ("kaunotar") or an inhabitant in -lainen ("suomalainen").
bool NamesPersonByMeaning(std::u16string_view english, std::u16string_view finnish);

}  // namespace kelvor::fien
