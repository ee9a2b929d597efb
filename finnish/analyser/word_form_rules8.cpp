#include "finnish/analyser/word_form_rules8.h"

#include <iterator>

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"

namespace kelvor {

namespace analyser {

std::u16string CutKey(const std::u16string& key, long n) {
  return Len(key) > n ? Left(key, Len(key) - n) : std::u16string();
}

}  // namespace analyser

// The last batch starts again from the word as it entered the analyser; its
// last rule hands a word nothing completed to the compound splitter.
void WordFormRules8(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  LastBatch batch;
  batch.key = s.AnalyserWord;
  s.LookupKey = batch.key;
  if (LastBatchCaseRules(s, batch) || LastBatchCliticAndPersonRules(s, batch) ||
      LastBatchInfinitiveAndParticipleRules(s, batch)) {
    return;
  }
  LastBatchNameRules(s, batch);
}

}  // namespace kelvor
