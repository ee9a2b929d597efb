// The English-to-Finnish rule cascade: three stages run one after the other.
#pragma once

#include "state/state.h"

namespace kelvor {

void EnglishFinnishRules1(State& s);
void EnglishFinnishRules2(State& s);
void EnglishFinnishRules3(State& s);

}  // namespace kelvor
