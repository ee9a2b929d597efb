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
// Whether the current word is the Finnish superlative of an English one: a
// modifier typed in -est ("oldest") or after "most", or "best" or "worst".
bool IsSuperlativeModifier(const State& s);
// The noun paradigm of a Finnish superlative ("vanhin": "vanhimman",
// "vanhimmassa", "vanhimpaan"; "paras": "parhaan"): sets s.ParadigmEndings
// and s.CutCount and gives true, or gives false for a word of another shape.
bool FinnishSuperlativeParadigm(State& s, const std::u16string& superlative);

}  // namespace kelvor
