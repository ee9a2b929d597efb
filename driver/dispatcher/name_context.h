// Where a capitalised given name stands, and what the words beside it tell
// of a person: the answers the given-name rules of both directions ask for.
#pragma once

#include <string>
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

// Whether the words after a given name (next and the one after it, as typed,
// and the rest of the sentence after next) show a person: "and" or "ja" and
// another given name ("Rick and Sally", "Kerttu ja Mauri"), a verb whose
// subject is a person ("said", "sanoi", "pelaa"), or a verb of coming or
// going ("tuli", "came"), but for a name whose word comes by itself, as
// weather and time do, which is the person only where the clause after the
// verb shows one ("Sade tuli kotiin": Sade came home; "Sade tuli
// yllättäen": Rain came unexpectedly).
bool PersonFollows(State& s, std::u16string_view name, std::u16string_view next, std::u16string_view after_next,
                   std::u16string_view rest);

// The source text after the word after the current one (the separator after
// it first), up to the first token that holds a clause mark.
std::u16string TextAfterNextWord(const State& s);

}  // namespace kelvor::dispatch
