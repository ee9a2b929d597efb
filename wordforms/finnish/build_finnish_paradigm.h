// The Finnish paradigm generator: the endings of the principal forms of one
// Finnish noun or verb and the number of final letters each ending replaces.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

inline constexpr int kParadigmNoun = 1;
inline constexpr int kParadigmVerb = 2;

// Fills s.ParadigmEndings (1..9) and s.CutCount for `word` in `mode`
// (kParadigmNoun or kParadigmVerb). `word` is usually one of the output
// slots itself; the generator may rewrite it (a normalised form).
void BuildFinnishParadigm(State& s, int mode, std::u16string& word);

}  // namespace kelvor
