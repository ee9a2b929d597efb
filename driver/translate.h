// One translation run, and the dictionary window's single-word run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace kelvor {

// Translates InputText in the direction of the Source menu, sentence by
// sentence, into TranslatedSentences.
void TranslateText(State& s);
// Writes the translation into the target pane in the layout of the source.
void WriteTranslation(State& s);
// The sentences that the last translation of `s` (TranslateText and
// WriteTranslation) left as the user typed them, in order: too long for the
// token arrays even in pieces, or not found again in the layout of the text.
// The windows tell the user, so that no sentence stays untranslated unseen.
std::vector<std::u16string> SentencesKeptAsTyped(const State& s);

// The source pane's text as the Translate command hands it to a run: letters
// typed as a base letter and a combining mark composed, closing
// curly double quotes made plain, a blank after every opening bracket,
// ")," made ")", and double blanks made single (one pass each). The windows
// write it back into the source pane and put it into InputText. Without a
// run's state no rule can keep anything: this is the preparation as listed,
// every step taken (the closing quote made plain, an indent halved).
std::u16string PrepareSourceText(std::u16string_view pane_text);
// The same for a run of `s`, whose rules keep a comma typed right after a
// closing bracket (the only step that takes a typed character away), the
// closing typographic quote and the blanks that open a line
// (PrepareSourceText#90001 to #90003).
std::u16string PrepareSourceText(State& s, std::u16string_view pane_text);

}  // namespace kelvor
