// The fifth rule batch of the word-form analyser, in the order its groups of
// rules run. The batch starts again from the word the analyser recorded
// (AnalyserWord); that copy, the batch's entry word, is what "restore the
// key" gives back, and a few rules replace it by a key they shortened. Each
// group returns true when one of its rules ended the analysis of the word.
//
// Rule numbers: the hundreds name the group of rules, the rest the rule in it.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::analyser::batch5 {

inline constexpr const char* kProc5 = "WordFormRules5";

bool PluralVerbCaseAndPassiveRules(State& s, Batch& b);
bool SecondPersonConditionalAndPastRules(State& s, Batch& b);
bool ParticipleElativeAndNameRules(State& s, Batch& b);
bool PerfectCliticAndPossessiveRules(State& s, Batch& b);
bool PossessiveElativeAndKeyCompletionRules(State& s, Batch& b);
bool PassiveParticipleAndElativeRules(State& s, Batch& b);
bool GenitiveParticipleAndPossessiveRules(State& s, Batch& b);
bool VerbFormAndKaanRules(State& s, Batch& b);
bool PassiveCliticAndKseenRules(State& s, Batch& b);
bool VerbStemClauseAndInessiveRules(State& s, Batch& b);
bool PluralGenitiveAndMallaRules(State& s, Batch& b);
bool AgentParticipleAndByPhraseRules(State& s, Batch& b);

// The key's ending tested against a list (see Ending).
inline bool KeyEnds(const State& s, const EndingList& list, Ending ending = Ending::kIn,
                    long n = 0) {
  return EndsIn(s.LookupKey, list, ending, n);
}
// The ending of the source token k words on (token(k)) tested against a list.
inline bool TokenEnds(const State& s, int k, const EndingList& list) {
  return EndsIn(s.token(k), list);
}
// The key without its last n letters.
inline std::u16string KeyLess(const State& s, long n) {
  return Left(s.LookupKey, Len(s.LookupKey) - n);
}
inline void RestoreKey(State& s, const Batch& b) { s.LookupKey = b.saved_word; }

}  // namespace kelvor::analyser::batch5
