// The third rule batch of the word-form analyser, in the order its groups of
// rules run. Each group returns true when one of its rules ended the analysis
// (the word found); the batch then returns at once and the later batches do
// not run for the word.
//
// Rule numbers: the hundreds name the group of rules, the rest the rule in it.
#pragma once

#include <string>

#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kProc3 = "WordFormRules3";

// Every group works on LookupKey and may take it back from batch_key, the
// batch's own copy of the word for this run (set from AnalyserWord on entry).
bool EntryAndFirstRules(State& s, std::u16string& batch_key);
bool ParticipleCliticAndQuestionRules(State& s, std::u16string& batch_key);
bool PastTensePossessiveAndGenitiveRules(State& s, std::u16string& batch_key);
bool ParticiplePossessiveAndPluralVerbRules(State& s, std::u16string& batch_key);
bool LastRulesOfTheThirdBatch(State& s, std::u16string& batch_key);

// The key ends in a third-person plural "-vat" or "-vät".
inline bool EndsInVat(const State& s) { return EndsIn(s.LookupKey, u" vat vät "); }

// The key's last two letters are "aa", "aä" or "ää".
inline bool EndsInDoubleA(const State& s) {
  return EndsIn(s.LookupKey, u"aaää", Ending::kInsideList, 2);
}

// A partitive in a double a whose previous source word is an elative
// (ending in -sta/-stä) of a word whose headword ends in -nen.
inline bool PartitiveAfterElativeOfNenWord(const State& s) {
  return EndsInDoubleA(s) && EndsIn(s.token(-2), u" sta stä ", Ending::kBlankAfter, 3) &&
         EndsWith(s.PreviousHeadword, u"nen");
}

// A question built on an auxiliary: the verb found is held back and the slot
// takes the auxiliary ("did", "does", "do").
inline void HoldVerbBehind(State& s, std::u16string_view auxiliary) {
  s.HeldVerb = s.slot(0);
  s.setSlot(0, auxiliary);
}

}  // namespace kelvor::analyser
