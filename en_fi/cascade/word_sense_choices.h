// The word-sense choices of the English-to-Finnish cascade: run once per word
// in the middle of the second stage, they choose the Finnish sense of an
// ambiguous word from its context, re-class words, set the word's number,
// genitive and numeral marks and prepare the source words of set phrases.
// They never code the word.
#pragma once

#include "state/state.h"

namespace kelvor {

inline constexpr const char* kWordSenseProc = "DisambiguateWords";

void DisambiguateWords(State& s);

}  // namespace kelvor
