// Short forms and fixed tokens of either source language, handled by the
// per-word dispatcher before the ordinary lookup.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Units, short forms, fixed tokens and "kello" times: kHandled when it
// translated the word, kLeave when it finished a plural possessive itself,
// else kGoOn.
Finish TranslateShortForm(State& s);

}  // namespace kelvor
