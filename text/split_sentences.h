// Splitting the input text into sentences.
#pragma once

#include "driver/state.h"

namespace kelvor {

// A sentence with more blank-separated words than this is cut into pieces
// of at most this many words, so that every piece fits the token arrays
// even after the tokeniser has split contractions and glued digits.
inline constexpr int kMaxSentenceWords = 200;

// Normalises the working text WorkTexts(1), marks every sentence end with
// "@@", keeps the layout copy in WorkTexts(4) and fills SourceSentences,
// TranslatedSentences and SentenceCount.
void SplitSentences(State& s);

}  // namespace kelvor
