// Steps of the noun-plural builder, split by the stretch they belong to.
// Each returns true when the builder leaves for this call.
#pragma once

#include "state/state.h"

namespace kelvor::wordforms {

inline constexpr const char* kPluralise = "PluraliseEnglishNoun";

// Values that live for one call.
struct PluralCall {
  // 1 when the previous slot is "both", "many", "few" or "several".
  int quantifier = 0;
};

// Fixed plurals and the partitive test before the hyphen gate (101 to 107).
bool PluralFirstSpecialGroup(State& s, PluralCall& call);
// Special nouns and contexts after block A (301 to 373).
bool PluralSecondSpecialGroup(State& s);
// Its later steps, from 344 on.
bool PluralSecondSpecialGroupLate(State& s);
// Closing steps (401 to 439) and the regular formation (501 to 506).
bool PluralClosingSteps(State& s);
void PluralRegularFormation(State& s);

}  // namespace kelvor::wordforms
