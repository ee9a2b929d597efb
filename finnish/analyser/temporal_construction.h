// The temporal -essa/-essä form of a verb ("kirjoittaessaan": "when he
// writes"), offered by the word-form analyser to words that contain "aes" or
// "äes".
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// kHandled when it has analysed the word (the verb in a new slot, "when" and
// the verb form recorded); otherwise kGoOn, with LookupKey as it was and
// PendingWord empty.
Finish TranslateTemporalConstruction(State& s);

}  // namespace kelvor
