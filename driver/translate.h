// One translation run, and the dictionary window's single-word run.
#pragma once

#include "driver/state.h"

namespace kelvor {

// Translates InputText in the direction of the Source menu, sentence by
// sentence, into TranslatedSentences.
void TranslateText(State& s);
// Writes the translation into the target pane in the layout of the source.
void WriteTranslation(State& s);

}  // namespace kelvor
