// The sentences a translation leaves as the user typed them, for the
// windows to report: a sentence too long for the token arrays even in
// pieces, or one whose place in the layout of the text cannot be found again
// when the translation is written.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// A translation run of `s` starts: what an earlier run noted is forgotten.
void ForgetKeptSentences(const State& s);
// The sentence, with the engine's marks taken out, is noted for `s`.
void NoteKeptSentence(const State& s, std::u16string_view sentence);

}  // namespace kelvor
