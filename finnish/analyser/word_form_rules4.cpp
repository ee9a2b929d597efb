#include "finnish/analyser/word_form_rules4.h"

#include "core/nested_reads.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/trial.h"

namespace kelvor {

namespace analyser {

bool Keep(State& s, std::initializer_list<Look> looks, Guard guard) {
  Trial trial(s);
  if (!LookUpFirst(s, looks)) {
    s.FoundFlag = 0;
    return false;
  }
  if (GuardPasses(s, guard)) return true;
  trial.Undo();
  return false;
}

}  // namespace analyser

// The batch starts from the word as it entered the analyser; a word that no
// rule ends goes on to the fifth batch.
void WordFormRules4(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  FourthBatch b{.BatchKey = s.AnalyserWord};
  b.RestoreKey(s);
  s.FoundFlag = 0;
  for (bool (*group)(State&, FourthBatch&) : {
           ParticipleAndPartitiveRules,
           CasePassiveAndQuestionRules,
           CliticPossessiveAndPastRules,
           ThirdPersonPluralRules,
           PluralGenitiveAndParticipleRules,
           ConditionalAndShortenedVatRules,
           PossessiveCaseAndPluralRules,
           CheckpointAndFurtherEndingRules,
           ConditionalGenitiveAndParticipleRules,
           PluralPossessiveAndCliticRules,
           ElativeAndPersonEndingRules,
       }) {
    if (group(s, b)) return;
  }
  WordFormRules5(s);
}

}  // namespace kelvor
