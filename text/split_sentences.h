// Splitting the input text into sentences.
#pragma once

#include "driver/state.h"

namespace kelvor {

// Normalises the working text WorkTexts(1), marks every sentence end with
// "@@", keeps the layout copy in WorkTexts(4) and fills SourceSentences,
// TranslatedSentences and SentenceCount.
void SplitSentences(State& s);

}  // namespace kelvor
