// The built-in word lists of each source language.
#pragma once

#include "state/state.h"

namespace kelvor {

// The lists of an English source (NumberWords, MonthWords).
void InitEnglishSourceLists(State& s);
// The lists of a Finnish source; replaces some of the common lists.
void InitFinnishSourceLists(State& s);

// Adds the postpositions that every translation run needs ("sisään",
// "puolesta", "rinnalle") to FinnishPostpositions, once per program run
// however often it is called.
void ExtendFinnishPostpositions(State& s);

// The two lists of English multi-word prepositions.
std::u16string BuiltInComplexPrepositions();
std::u16string BuiltInComplexPrepositions2();

}  // namespace kelvor
