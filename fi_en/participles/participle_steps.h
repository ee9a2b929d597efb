// The stretches of the participle sub-list and the steps its rules share.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

inline constexpr const char* kClauseProc = "RewriteParticipleClause";

// Each stretch answers kHandled when one of its rules finished the word,
// kLeave when one stopped the sub-list without finishing it (the calling
// link goes on with its own next rule), kGoOn to let the next stretch run.
// Rules numbered 1 to 42 in the trace.
Finish FirstMergesAndGuards(State& s);
// Rules 101 to 111.
Finish RelativeClauseRules(State& s);
// Rules 201 to 214.
Finish AuxiliaryGroupRules(State& s);
// Rules 301 to 327.
Finish OpeningAndLookAheadRules(State& s);
// Rules 401 to 411.
Finish WhichHasRules(State& s);
// Rules 501 to 532.
Finish AgreementAndModifierRules(State& s);
// Rules 601 to 625.
Finish AgentAndIngClauseRules(State& s);
// Rules 701 to 720.
Finish SentenceOpeningClauseRules(State& s);

// CodeString is exactly the sequence.
inline bool CodesAre(const State& s, std::u16string_view codes) { return s.CodeString == codes; }

// A current noun with no pending word that is not a genitive.
inline bool PlainNoun(const State& s) {
  return s.CurrentClass < kClassVerb && s.PendingWord.empty() && s.genitive(0) == 0;
}


inline void DropCodes(State& s, int n) {
  for (int i = 0; i < n; ++i) DropLastCode(s);
}

// n blank mark characters from character `position` on.
inline void BlankMarks(State& s, int position, int n) {
  if (position >= 1) SetMarkAt(s, position, Spaces(n));
}

// Ends a rebuild whose phrase already stands in the slot `words` words back:
// that slot becomes the current one, the codes of the words it took in give
// way to `code`, and `blanks` mark characters from it are cleared.
inline void FoldBack(State& s, int words, int blanks, std::u16string_view code = kCodeAbsorbed) {
  s.TargetIndex -= 2 * words;
  DropCodes(s, words);
  AppendCode(s, code);
  if (blanks > 0) BlankMarks(s, s.TargetIndex, blanks);
}

// Whether the separator after the current source word is the sentence's
// final token (its closing mark), which a rule never turns into a comma.
inline bool SeparatorEndsSentence(const State& s) {
  return s.SourceIndex + 1 >= s.SourceTokenCount;
}
// A blank after the current source word becomes ", ", so the rebuilt phrase
// is followed by a comma.
inline void CommaAfterPhrase(State& s) {
  if (SeparatorEndsSentence(s)) return;
  if (InRange([&] { return s.token(1) == u" "; })) s.setToken(1, u", ");
}
// The separator after the current source word becomes ", " whatever it held.
inline void CommaInSeparator(State& s) {
  if (SeparatorEndsSentence(s)) return;
  s.setToken(1, u", ");
}

// The slot holds a blank.
inline bool HoldsBlank(std::u16string_view t) { return Contains(t, u" "); }

}  // namespace kelvor::fien
