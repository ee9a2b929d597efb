#include "english/analyse_english_word_form.h"

namespace kelvor {

// Until the analyser is built it finds nothing.
void AnalyseEnglishWordForm(State& s) { s.FoundFlag = 0; }

}  // namespace kelvor
