// The Finnish comparative and superlative of an adjective, built from its
// genitive stem, for the English -er and -est forms.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// "vanha": "vanhempi", "nopea": "nopeampi", "iso": "isompi"; a phrase stays
// as it is.
std::u16string FinnishComparative(State& s, const std::u16string& adjective);
// "vanha": "vanhin", "iso": "isoin", "pitkä": "pisin"; a phrase stays as it is.
std::u16string FinnishSuperlative(State& s, const std::u16string& adjective);

}  // namespace kelvor
