#include "finnish/analyser/last_batch.h"

#include <iterator>

#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"

namespace kelvor {

namespace analyser {

bool FindFirst(State& s, std::initializer_list<Find> ways) {
  return FindFirst(s, ways.begin(), ways.size());
}

bool FindFirst(State& s, const Find* ways, std::size_t count) {
  for (const Find* way = ways; way != ways + count && way->add != nullptr; ++way) {
    s.FoundFlag = 0;
    switch (way->finder) {
      case Finder::kLookUp:
        LookUpWord(s, way->cut, way->add);
        break;
      case Finder::kVerb:
        FindVerbBaseForm(s, way->type, way->cut, way->add);
        break;
      case Finder::kNoun:
        FindNounBaseForm(s, way->type, way->cut, way->add);
        break;
      case Finder::kCase:
        AnalyseNounCase(s, way->cut);
        break;
    }
    if (s.FoundFlag > 0) return true;
  }
  return false;
}

bool TryFindRow(State& s, const FindRow& row) {
  if (!FindFirst(s, row.ways, std::size(row.ways))) return false;
  if (row.flags & kIngFlag) s.IngFormFlag = 1;
  if (row.pending == kTracked) {
    s.PendingWord = s.TrackedPossessive;
  } else if (row.pending != nullptr) {
    s.PendingWord = row.pending;
  }
  if (row.flags & kPlural) s.PluralFlag = 1;
  if (row.flags & kGenitive) s.setGenitive(0, 1);
  if (row.verb_form >= 0) s.VerbForm = row.verb_form;
  return true;
}

std::u16string CutKey(const std::u16string& key, long n) {
  return Len(key) > n ? Left(key, Len(key) - n) : std::u16string();
}

}  // namespace analyser

// The last batch starts again from the word as it entered the analyser; its
// last rule hands a word nothing completed to the compound splitter.
void WordFormRules8(State& s) {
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
