#include "finnish/analyse_word_form.h"

namespace kelvor {

// The suffix rules come with the Finnish analyser; until then nothing is found.
void AnalyseWordForm(State&) {}

}  // namespace kelvor
