#include "english/analyse_english_word_form.h"

namespace kelvor {

// The affix rules come with the English analyser; until then nothing is found.
void AnalyseEnglishWordForm(State&) {}

}  // namespace kelvor
