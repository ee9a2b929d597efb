// Tests and actions that the rules of the first half of the second
// English-to-Finnish stage share. A rule ends the word in one of two ways:
// it finishes it with a code (appended to CodeString) or it leaves without
// one; a rule that only adjusts the state lets the rules after it run.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/slot_words.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "state/codes.h"
#include "state/state.h"

namespace kelvor::enfi {

// FunctionCodeSeen and the first preposition and auxiliary slots, from
// CodeString as it now stands (codes looked for at code boundaries).
void CountFunctionCodes(State& s, Stage2Call& call);

// ----- Shared tests and actions ---------------------------------------------

// The leading number of a slot or token is above 0.
inline bool NumberAbove0(std::u16string_view text) { return NumericValue(text) > 0; }
// The article before a noun.
inline bool ArticleWord(std::u16string_view word) { return InWordList(u" a an the ", word); }
// The English subject pronouns, lower case.
inline constexpr char16_t kEnglishSubjectPronouns[] = u" i you we they he she it ";
// The sentence is no question; a sentence with no tokens is neither.
inline bool SentenceIsNoQuestion(const State& s) {
  return s.SourceTokenCount >= 1 && !s.sentenceIsQuestion();
}
// Writes a code over the code of slot T-k (k = 2, 4 ...), as many characters
// as the code has.
inline void RecodeBack(State& s, int k, std::u16string_view codes) {
  SetCodeAt(s, s.TargetIndex - k, codes);
}
// The mark of the current slot.
inline void MarkCurrent(State& s, std::u16string_view mark) { SetMarkAt(s, s.TargetIndex, mark); }
// The text without its last n characters ("" when shorter).
inline std::u16string DropLast(std::u16string_view text, long n = 1) {
  return Len(text) > n ? Left(text, Len(text) - n) : std::u16string();
}

}  // namespace kelvor::enfi
