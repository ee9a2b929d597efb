// The vocabulary of the third link and its inner block: the word lists its
// rules test, the joins and splits they make of output slots, and the small
// text builders (clock times, negations) that several of its rules share.
#pragma once

#include <string>
#include <string_view>

#include "text/escape_marks.h"
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

inline constexpr std::u16string_view kPossessiveDeterminers = u" my your our their his her its ";
inline constexpr char16_t kSubjectPronouns[] = u" i you we they he she it ";
inline constexpr char16_t kModals[] = u" could would should must can ";
inline constexpr char16_t kAdessiveEndings[] = u" lla llä ";
inline constexpr char16_t kPossessiveSuffixes[] = u" nsa nsä ";
inline constexpr std::u16string_view kConjunctions = u" and or ";
// The code of an auxiliary ("is", "were"), class 95.
inline constexpr std::u16string_view kCodeAuxiliary = u"95";

// A verb in its dictionary form after a modifier or a conjunction is an
// infinitive ("helppo tehdä": "easy to do"), unless its translation carries
// its own subject ("sataa": "it rains") or is a modal or a negation
// ("Tämä ei voi olla": "This cannot be"): such a form is finite.
inline bool InfinitiveForm(const State& s) {
  return s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
         !(HasBlank(Cur(s)) && InWordList(kSubjectPronouns, FirstWord(Cur(s)))) &&
         !FiniteVerbTranslation(Cur(s));
}

// The last three letters of a Finnish word are the adessive ending.
inline bool IsAdessive(std::u16string_view word) { return EndingInList(kAdessiveEndings, word, 3); }
// The last three letters are the third-person possessive suffix.
inline bool HasPossessiveSuffix(std::u16string_view word) {
  return EndingInList(kPossessiveSuffixes, word, 3);
}

// The typed word ends in a capital, a digit or another character without
// case. The engine's own stand-ins for typed mark characters (the private
// use area) stand for typed letters, so they do not count.
inline bool EndsInCapitalOrCaseless(std::u16string_view word) {
  if (word.empty()) return false;
  const char16_t last = word.back();
  if (last >= 0xE000 && last <= 0xF8FF) return false;
  return UpperChar(last) == last;
}

// Slot k (relative to the current word) in lower case.
inline std::u16string LowerSlot(const State& s, int k) { return Lower(s.slot(k)); }
// Source token k (relative) in lower case.
inline std::u16string LowerToken(const State& s, int k) { return Lower(s.token(k)); }
// The last source token of the sentence (its final mark).
inline const std::u16string& LastToken(const State& s) { return s.tokenAt(s.SourceTokenCount); }

// Merged with a blank; the joined slot takes the current word's genitive
// flag.
inline void MergeTakingGenitive(State& s) {
  const int genitive = s.genitive(0);
  MergeWithBlank(s);
  s.setGenitive(0, genitive);
}

// The slot two back (and everything after it) rebuilt from the four slots
// that end with the current word into one slot at t-4, coded "88": the word
// is finished.
inline void FoldFourBack(State& s, std::u16string_view joined) {
  s.setSlot(-4, joined);
  s.TargetIndex -= 4;
  if (Len(s.CodeString) >= 4) s.CodeString.resize(s.CodeString.size() - 4);
  AppendCode(s, kCodeAbsorbed);
}

// The current slot keeps `kept`, and two new slots follow it: a blank and
// `second`, a negation coded "78" (the kept slot coded "88"). The word is
// finished with t two slots further on.
inline void SplitOffNegation(State& s, std::u16string_view kept, std::u16string_view second) {
  SetCur(s, kept);
  s.appendSlot(u" ");
  s.appendSlot(second);
  AppendCode(s, u"8878");
}

// An earlier negation word taken into the current one: its slot emptied and
// coded as absorbed.
inline void AbsorbNegationAt(State& s, int slot) {
  s.setSlotAt(slot, u"");
  SetCodeAt(s, slot, kCodeAbsorbed);
}

// Every whole word `modal` in the text that is not already followed by
// " not" (or written "modal" + "n't") gets the negation `negated` ("could" ->
// "could not"). True when the text holds the modal at all, negated now or
// already: either way the negation word that called for it is taken in.
inline bool NegateModal(std::u16string& text, std::u16string_view modal,
                        std::u16string_view negated) {
  const std::u16string kHold(1, kHeldNegatedModal);
  const std::u16string already = std::u16string(modal) + u" not";
  const std::u16string held = ReplaceWholeWords(text, already, kHold);
  const bool was_negated =
      held != text || ContainsWholeWords(text, std::u16string(modal) + u"n't");
  const std::u16string changed = ReplaceWholeWords(held, modal, negated);
  const bool negates = changed != held;
  text = ReplaceAll(changed, kHold, already);
  return negates || was_negated;
}

// A clock hour as the Finnish text gives it ("7", "12") in the form
// "07:00" / "12:00"; "" when it is not a one- or two-digit hour.
inline std::u16string ClockTime(std::u16string_view hour) {
  const double value = NumericValue(hour);
  if (value <= 0) return {};
  const std::u16string n = NumberText(static_cast<long>(value));
  if (Len(hour) == 1) return u"0" + n + u":00";
  if (Len(hour) == 2) return n + u":00";
  return {};
}

// "a" or "an" by the first letter of the text (lower-case vowels only).
inline std::u16string_view VowelArticle(std::u16string_view text) {
  return !text.empty() && Contains(u"aeiou", text.substr(0, 1)) ? u"an" : u"a";
}

// The first word of the slot text with the blank after it; "" for a slot of
// one word.
inline std::u16string FirstWordAndBlank(std::u16string_view text) {
  return FirstWordWithBlank(text);
}
// The first word of the slot is an English case preposition ("in the
// house"); a slot of one word has none.
inline bool OpensWithCasePreposition(const State& s, std::u16string_view text) {
  return HasBlank(text) && IsCasePreposition(s, FirstWord(text));
}

// The article given to the slot k (relative to the current word).
void PrependArticleAt(State& s, int k);

// A translation corrected by its context: when slot t is `text` and the
// further test holds, slot t becomes `becomes` ("" keeps it) and the class
// `cls` (kKeepClass keeps it).
inline constexpr int kKeepClass = -1;
struct FixedWordRow {
  int rule;
  std::u16string_view text;
  bool (*further)(const State&);
  std::u16string_view becomes;
  int cls;
};
// Whether slot t is the row's text and its further test holds.
inline bool FixedWordHolds(const State& s, const FixedWordRow& row) {
  return Cur(s) == row.text && row.further(s);
}

// The inner block's rule ended the word (coded it, or folded it into the
// slot before): the block stops and answers that the word was handled.
inline Finish EndBlockHandled(State&) { return Finish::kHandled; }

}  // namespace kelvor::fien
