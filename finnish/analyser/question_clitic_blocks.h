// The two last blocks of the question-clitic analysis, tried when none of its
// ending rules found the verb.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor::question_clitic {

inline constexpr const char* kProc = "TranslateQuestionClitic";

// A person ending with the clitic ("tuletko": "do you") written before the
// verb found under its base form. True when the word is finished. Sets
// SlotBeforeLookup to TargetIndex first.
bool AskWithPersonPhrase(State& s, const std::u16string& entry_key);
// The clitic cut and the bare stem looked up: "would" with the subject of a
// conditional, "do"/"did" with the verb held, or the pending auxiliary
// ("does") with the verb in HeldVerb. True when the word is finished;
// otherwise LookupKey is entry_key again and TargetIndex is SlotBeforeLookup.
bool AskWithStem(State& s, const std::u16string& entry_key);

}  // namespace kelvor::question_clitic
