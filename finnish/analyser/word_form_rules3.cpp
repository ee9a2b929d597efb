// The third rule batch of the word-form analyser. It also runs on its own for
// the word two slots ahead of an opening participle, which its caller has put
// into AnalyserWord and LookupKey.
#include "finnish/analyser/word_form_rules3.h"

#include "core/nested_reads.h"
#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

void WordFormRules3(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  s.PumpEvents();
  std::u16string batch_key = s.AnalyserWord;
  s.LookupKey = batch_key;
  for (bool (*group)(State&, std::u16string&) : {
           EntryAndFirstRules,
           ParticipleCliticAndQuestionRules,
           PastTensePossessiveAndGenitiveRules,
           ParticiplePossessiveAndPluralVerbRules,
           LastRulesOfTheThirdBatch,
       }) {
    if (group(s, batch_key)) return;
  }
  WordFormRules4(s);
}

}  // namespace kelvor
