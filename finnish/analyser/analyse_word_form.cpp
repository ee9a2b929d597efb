#include "finnish/analyser/analyse_word_form.h"

#include "core/ustr.h"

namespace kelvor {

// Until the analyser is built it finds nothing; it keeps the effects on the
// word state that its callers rely on.
void AnalyseWordForm(State& s) {
  s.FoundFlag = 0;
  s.PreviousPluralFlag = s.PluralNounMarker;
  s.LookupKey = Lower(s.LookupKey);
}

void WordFormRules2(State& s) { s.FoundFlag = 0; }

void WordFormRules3(State& s) { s.FoundFlag = 0; }

}  // namespace kelvor
