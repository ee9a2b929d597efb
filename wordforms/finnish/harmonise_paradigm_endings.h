// Vowel harmony of a Finnish derivational suffix taken from the paradigm of
// the word it is attached to.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// Rewrites `affix` ("mainen") into the vowel-harmony form that fits the word
// in output slot `slot` ("mäinen" after a front-vowel word). The decision is
// read from the last letter of the word's partitive plural ending, corrected
// for words in -linen/-nen, back vowels near the end of the word, endings in
// -mpia and paradigms whose nominative and partitive plural agree.
// ParadigmEndings is left as it was found; CutCount is the generator's when
// it had to run.
void HarmoniseParadigmEndings(State& s, int slot, std::u16string& affix, int mode);

}  // namespace kelvor
