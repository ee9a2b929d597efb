// The word loop of a translation run: one pass per source word of the
// sentence, from the cleaning of the token to the copy of its separator.
#pragma once

#include "state/state.h"

namespace kelvor {

// How the word loop ended.
enum class WordLoopEnd {
  kSentenceDone,   // the sentence's words are done: assemble it
  kReturnFromRun,  // single-word mode or a picked word: the run ends here
};

// Walks SourceTokens(1..SourceTokenCount) through the per-word steps.
WordLoopEnd RunWordLoop(State& s);

}  // namespace kelvor
