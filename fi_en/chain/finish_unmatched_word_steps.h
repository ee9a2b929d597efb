// The default form of an unmatched Finnish word, given after its last rules.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// The default form of a word that none of the last rules finished: its plural
// or verb form, its pending function words with or without "the", its marks
// and its class code. It ends the word.
void GiveDefaultForm(State& s);

// The class code that a word no rule coded gets for its class: two digits,
// and a name (class 2) is coded as a noun.
std::u16string DefaultClassCode(int current_class);

}  // namespace kelvor
