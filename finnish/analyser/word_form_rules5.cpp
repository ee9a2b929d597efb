// The fifth batch of the word-form analyser: its entry, its groups of rules in
// order and the hand-over to the sixth batch.
#include "finnish/analyser/word_form_rules5.h"

#include "core/nested_reads.h"
#include "finnish/analyser/analyse_word_form.h"

namespace kelvor {

void WordFormRules5(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser::batch5;
  analyser::Batch b;
  s.LookupKey = s.AnalyserWord;
  b.saved_word = s.AnalyserWord;
  if (PluralVerbCaseAndPassiveRules(s, b)) return;
  if (SecondPersonConditionalAndPastRules(s, b)) return;
  if (ParticipleElativeAndNameRules(s, b)) return;
  if (PerfectCliticAndPossessiveRules(s, b)) return;
  if (PossessiveElativeAndKeyCompletionRules(s, b)) return;
  if (PassiveParticipleAndElativeRules(s, b)) return;
  if (GenitiveParticipleAndPossessiveRules(s, b)) return;
  if (VerbFormAndKaanRules(s, b)) return;
  if (PassiveCliticAndKseenRules(s, b)) return;
  if (VerbStemClauseAndInessiveRules(s, b)) return;
  if (PluralGenitiveAndMallaRules(s, b)) return;
  if (AgentParticipleAndByPhraseRules(s, b)) return;
  s.FoundFlag = 0;
  WordFormRules6(s);
}

}  // namespace kelvor
