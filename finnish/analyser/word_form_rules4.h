// The fourth rule batch of the word-form analyser, in the order its groups of
// rules run. It starts again from the word the analyser recorded and tries
// its suffix rules in one flat order; each group returns true when one of its
// rules ended the analysis of the word (the word found, or a rule that gives
// the word up), and no later rule or batch then runs. When no rule ends it the
// batch hands the word to the fifth batch.
//
// Rule numbers: the hundreds name the group of rules, the rest the rule in it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kProc4 = "WordFormRules4";

// What one run of the batch keeps: the key it started from, which "restore
// the key" brings back.
struct FourthBatch {
  std::u16string BatchKey;
  void RestoreKey(State& s) const { s.LookupKey = BatchKey; }
};

// The last n letters of the key (a shorter key whole) are an entry of the
// blank-framed list.
inline bool KeyEnds(const State& s, const EndingList& list, long n = 0) {
  return EndsIn(s.LookupKey, list, Ending::kIn, n);
}
// The last n letters of the key (a shorter key whole) occur anywhere in text.
inline bool KeyEndsInside(const State& s, const EndingList& text, long n) {
  return EndsIn(s.LookupKey, text, Ending::kInsideList, n);
}

// Looks the candidates up in order until one is found; a hit that fails the
// class check is undone without a trace and ends the chain. True when a
// candidate was found and kept.
bool Keep(State& s, std::initializer_list<Look> looks, Guard guard = Guard::kNone);

bool ParticipleAndPartitiveRules(State& s, FourthBatch& b);            // 101..
bool CasePassiveAndQuestionRules(State& s, FourthBatch& b);            // 201..
bool CliticPossessiveAndPastRules(State& s, FourthBatch& b);           // 301..
bool ThirdPersonPluralRules(State& s, FourthBatch& b);                 // 401..
bool PluralGenitiveAndParticipleRules(State& s, FourthBatch& b);       // 501..
bool ConditionalAndShortenedVatRules(State& s, FourthBatch& b);        // 601..
bool PossessiveCaseAndPluralRules(State& s, FourthBatch& b);           // 701..
bool CheckpointAndFurtherEndingRules(State& s, FourthBatch& b);        // 801..
bool ConditionalGenitiveAndParticipleRules(State& s, FourthBatch& b);  // 901..
bool PluralPossessiveAndCliticRules(State& s, FourthBatch& b);         // 1001..
bool ElativeAndPersonEndingRules(State& s, FourthBatch& b);            // 1101..

}  // namespace kelvor::analyser
