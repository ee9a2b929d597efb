// Where a capitalised given name stands, and what the words beside it tell
// of a person: the answers the given-name rules of both directions ask for.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor::dispatch {

// Whether the current word stands inside running text, where neither
// language capitalises a common noun: not the first word of its sentence nor
// of a quoted or bracketed clause, not in a run of words in title case nor a
// line typed in capitals, and
// in English text not after an article, a determiner or an owner.
bool StandsInRunningText(const State& s);

// Whether the current word stands in a dialogue tag, after the closing quote
// of what was said ('"No," Tom said.').
bool StandsInDialogueTag(const State& s);

// Whether the words after a given name (next and the one after it, as typed)
// show a person: "and" or "ja" and another given name ("Rick and Sally",
// "Kerttu ja Mauri"), or a verb whose subject is a person ("said", "sanoi",
// "tuli", "pelaa").
bool PersonFollows(const State& s, std::u16string_view next, std::u16string_view after_next);

}  // namespace kelvor::dispatch
