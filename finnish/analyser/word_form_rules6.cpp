// The sixth rule batch of the word-form analyser: its entry, the order of its
// groups and the hand-over to the seventh batch.
#include "finnish/analyser/word_form_rules6.h"

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace analyser::batch6 {

void Conjugate(State& s, int form) {
  s.VerbForm = form;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
}

bool TokenEndsIn(std::u16string_view token, const EndingList& list) {
  return !token.empty() && EndsIn(std::u16string(token), list);
}

bool NumberAbove0(std::u16string_view text) { return NumericValue(text) > 0; }

std::u16string SubjectOfTracked(const State& s, std::u16string_view they, std::u16string_view he,
                                std::u16string_view it) {
  if (s.TrackedPossessive == u"their") return std::u16string(they);
  if (s.TrackedPossessive == u"his") return std::u16string(he);
  if (s.TrackedPossessive == u"its") return std::u16string(it);
  return {};
}

}  // namespace analyser::batch6

void WordFormRules6(State& s) {
  const NestedProcedureReads nested;
  using namespace analyser;
  SixthBatch batch{.BatchEntryWord = s.AnalyserWord};
  s.LookupKey = batch.BatchEntryWord;
  for (bool (*group)(State&, SixthBatch&) : {
           ParticipleAndFirstCaseRules,
           IllativeAndTranslativeRules,
           GenitiveParticipleAndComparativeRules,
           PossessiveAndLongVowelRules,
           ParticipleStemAndPersonRules,
           AttenuativeImperativeAndCliticRules,
           PluralCaseAndMergeRules,
           MinenPartitiveAndPossessiveRules,
       }) {
    if (group(s, batch)) return;
  }
  s.LookupKey = batch.BatchEntryWord;
  WordFormRules7(s);
}

}  // namespace kelvor
