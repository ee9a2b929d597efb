// The second rule batch of the word-form analyser (WordFormRules2), in the
// order its groups of rules run, and the helper its rules and those of the
// last batch share. Each group returns true when one of its rules ended the
// analysis.
//
// Rule numbers: the opening rules are 101.., the closing rules 201...
#pragma once

#include "finnish/analyser/suffix_rules.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kProc2 = "WordFormRules2";

// A rule of one row whose test is more than an ending: when the test holds,
// the row's candidates are tried; true when one was kept.
// The Rule form with the row's candidates as its act: each test is its own
// code, which a table of rows cannot hold.
template <typename Test>
bool RowRule(State& s, const char* procedure, int number, Test&& test, const SuffixRule& row) {
  const RuleScope rule_acts(s);
  return Rule(s, procedure, number, test) && TryCandidates(s, row);
}

// Whether the key ends in the third person plural -vat/-vät.
inline bool IsVatVerb(const State& s) { return EndsIn(s.LookupKey, u" vat vät "); }

bool SecondBatchOpeningRules(State& s);
bool SecondBatchPluralVerbRules(State& s);
bool SecondBatchQuestionRules(State& s);
bool SecondBatchClosingRules(State& s);

}  // namespace kelvor::analyser
