// The relative pronoun chosen by the noun its clause follows: "who" or
// "whom" after a person, "which" after a thing.
#pragma once

#include "state/state.h"

namespace kelvor::fien {

// For every relative clause of the finished Finnish-to-English sentence
// whose pronoun stands right after its noun's comma, the pronoun its noun
// asks for.
void ChooseRelativePronouns(State& s);

}  // namespace kelvor::fien
