// The verb behind a Finnish past participle (-tu/-ty, -ttu/-tty, -nut/-nyt
// and their inflected forms), offered by the analyser's rules that recognise
// a participle ending.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// Builds the participle stem (LookupKey less its last StripCount letters,
// with Ending appended) and tries the infinitives it can come from. On a find
// the English verb stands in a new slot, FoundFlag is above 0 and VerbForm 3:
// left in its base form (CurrentClass 3) where a later rule conjugates it,
// otherwise made a past participle (CurrentClass 5), with an auxiliary before
// it rewritten to "has been", "have been" or "had been" (CurrentClass 9) after
// a Finnish "on" or "oli". Nothing found: FoundFlag 0 and everything as it
// was, LookupKey included.
void FindVerbOfParticiple(State& s, int StripCount, const std::u16string& Ending);

}  // namespace kelvor
