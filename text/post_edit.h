// Post-editing of a finished sentence, by target language.
#pragma once

#include "driver/state/state.h"

namespace kelvor {

void PostEditEnglishOutput(State& s);
void PostEditFinnishOutput(State& s);

}  // namespace kelvor
