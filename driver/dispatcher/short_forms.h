// Short forms and fixed tokens of either source language, handled by the
// per-word dispatcher before the ordinary lookup.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Units, short forms, fixed tokens and "kello" times. Clears RuleFiredFlag
// first, raises it to 1 or 2 when it translated the word.
Finish TranslateShortForm(State& s);

}  // namespace kelvor
