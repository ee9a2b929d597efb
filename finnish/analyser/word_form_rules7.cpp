#include "finnish/analyser/word_form_rules7.h"

#include "core/nested_reads.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace analyser {

int FirstKept(State& s, std::initializer_list<Look> looks, Guard guard) {
  int number = 0;
  for (const Look& look : looks) {
    ++number;
    if (guard == Guard::kNone) {
      if (LookFor(s, look)) return number;
      continue;
    }
    Trial trial(s);
    if (!LookFor(s, look)) continue;
    if (GuardPasses(s, guard)) return number;
    trial.Undo();
  }
  s.FoundFlag = 0;
  return 0;
}

}  // namespace analyser

void WordFormRules7(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  SeventhBatch batch{.entry_word = s.AnalyserWord};
  s.LookupKey = batch.entry_word;
  for (bool (*group)(State&, SeventhBatch&) : {
           SeventhCliticAndPersonRules,
           SeventhPluralCaseAndNameRules,
           SeventhRestartAndElativeRules,
           SeventhParticipleAndCliticCutRules,
           SeventhComparativeAndIllativeRules,
           SeventhPluralGenitiveAndKinRules,
           SeventhUnFormAndPluralVerbRules,
           SeventhClosingRules,
       }) {
    if (group(s, batch)) return;
  }
  WordFormRules8(s);
}

}  // namespace kelvor
