// Post-editing of a finished sentence, by target language.
#pragma once

#include <span>

#include "state/state.h"
#include "text/replacements.h"

namespace kelvor {

// Tidies the assembled English sentence and rewrites it by the English phrase
// tables; ends with ReplaceTurnsWithTranslates.
void PostEditEnglishOutput(State& s);
// Applies the second English phrase table to the sentence.
void PostEditEnglishOutput2(State& s);
// "turns"/"turned" become "translates"/"translated" in a sentence about a text.
void ReplaceTurnsWithTranslates(State& s);
// Tidies the assembled Finnish sentence and rewrites it by the Finnish table.
void PostEditFinnishOutput(State& s);

// The phrase tables, in the order their rows are applied.
std::span<const Replacement> EnglishPhraseTable();
std::span<const Replacement> SecondEnglishPhraseTable();
std::span<const Replacement> FinnishPhraseTable();

}  // namespace kelvor
