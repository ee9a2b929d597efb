#include "finnish/analyser/word_form_rules2.h"

#include "core/nested_reads.h"
#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

// The second batch starts again from the word as it entered the analyser; a
// word none of its rules completes goes on to the third batch from that word.
void WordFormRules2(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  s.LookupKey = s.AnalyserWord;
  if (SecondBatchOpeningRules(s) || SecondBatchPluralVerbRules(s) || SecondBatchQuestionRules(s) ||
      SecondBatchClosingRules(s)) {
    return;
  }
  s.FoundFlag = 0;
  s.LookupKey = s.AnalyserWord;
  WordFormRules3(s);
}

}  // namespace kelvor
