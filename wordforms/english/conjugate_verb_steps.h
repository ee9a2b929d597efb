// Steps of the verb conjugation, split by the stretch they belong to. Each
// returns true when the conjugation is over for this call.
#pragma once

#include "state/state.h"

namespace kelvor::wordforms {

inline constexpr const char* kConjugate = "ConjugateEnglishVerb";

// Verbs whose past forms are written whole and the contexts that decide
// before the outer test (rules 101 to 113).
bool VerbSpecialGroupA(State& s);
// Special verbs and contexts after the outer test (rules 201 to 247).
bool VerbSpecialGroupB(State& s);

}  // namespace kelvor::wordforms
