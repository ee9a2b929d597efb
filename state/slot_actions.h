// The slot actions and tests that the rules of both translation directions
// share, one meaning per name.
//
// Joining the current word into the slot two back comes in two kinds, each
// with its blank and separator forms:
// - a merge (MergeAndGoOn, MergeWithBlank, MergeWithSeparator) drops the
//   previous slot's code: the joined slot is the current word, still one code
//   short, and the rules after the merge go on with it;
// - a fold (FoldIntoPrevious, FoldWithBlank, FoldWithSeparator) keeps the
//   previous slot's code as the code of the joined words: the word is
//   finished.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor {

// The current slot and its rewrite.
inline const std::u16string& Cur(const State& s) { return s.slot(0); }
inline void SetCur(State& s, std::u16string_view t) { s.setSlot(0, t); }

// A whole entry of a blank-separated list (an empty or all-blank word is in
// no list; InWordList itself refuses it).
inline bool IsEntryOf(std::u16string_view list, std::u16string_view word) {
  return InWordList(list, word);
}
inline bool IsEntryOf(const WordList& list, std::u16string_view word) {
  return InWordList(list, word);
}
// A list written as a literal keeps its entries' set (see InWordList).
template <size_t N>
inline bool IsEntryOf(const char16_t (&list)[N], std::u16string_view word) {
  return InWordList(list, word);
}

// The current word merged into slot T-2 as `joined`; the code of slot T-2 is
// dropped, so the joined slot is the current word and still needs its code.
inline void MergeAndGoOn(State& s, std::u16string_view joined) {
  s.setSlot(-2, joined);
  s.TargetIndex -= 2;
  DropLastCode(s);
}
// Slot T-2 + " " + slot T, merged.
inline void MergeWithBlank(State& s) { MergeAndGoOn(s, s.slot(-2) + u" " + s.slot(0)); }
// Slot T-2, the separator after it and slot T, merged.
inline void MergeWithSeparator(State& s) { MergeAndGoOn(s, s.slot(-2) + s.slot(-1) + s.slot(0)); }

// The current word folded into slot T-2 as `joined`; slot T-2 keeps its code
// as the code of the joined words, so the word is finished.
inline void FoldIntoPrevious(State& s, std::u16string_view joined) {
  s.setSlot(-2, joined);
  s.TargetIndex -= 2;
}
// Slot T-2 + " " + slot T, folded.
inline void FoldWithBlank(State& s) { FoldIntoPrevious(s, s.slot(-2) + u" " + s.slot(0)); }
// Slot T-2, the separator after it and slot T, folded.
inline void FoldWithSeparator(State& s) {
  FoldIntoPrevious(s, s.slot(-2) + s.slot(-1) + s.slot(0));
}

// The current word and slot T-2 folded into slot T-4 as `joined`; slot T-4
// keeps its code.
inline void FoldTwoIntoSlotFourBack(State& s, std::u16string_view joined) {
  s.setSlotAt(s.TargetIndex - 4, joined);
  s.TargetIndex -= 4;
}

// Every occurrence of a word or phrase in slot T+k replaced, whole words only.
inline void ReplaceInSlot(State& s, int k, std::u16string_view from, std::u16string_view to) {
  s.setSlot(k, ReplaceWholeWords(s.slot(k), from, to));
}

// The slot of the first negation code in CodeString (looked for at code
// boundaries), 0 when there is none.
inline int NegationSlot(const State& s) { return static_cast<int>(FindCode(s, kCodeNegation)); }

// The last character of a text ("" for an empty one).
inline std::u16string LastChar(std::u16string_view text) { return Right(text, 1); }

// The text with its first character upper-cased; the empty text stays.
inline std::u16string UpperFirst(std::u16string_view t) {
  std::u16string r(t);
  if (!r.empty()) r[0] = UpperChar(r[0]);
  return r;
}
// Whether a Finnish word is a month or weekday name, in any case form
// ("kesäkuussa", "maanantaina"); of a phrase, its last word ("viime
// heinäkuu", where the month is the head), a mark typed before it aside
// (the en dash of a range, "maanantai–perjantai").
inline bool IsFinnishMonthOrWeekday(std::u16string_view phrase) {
  const size_t blank = phrase.rfind(u' ');
  std::u16string_view word = blank == std::u16string_view::npos ? phrase : phrase.substr(blank + 1);
  while (!word.empty() && !IsLetter(word.front())) word.remove_prefix(1);
  static constexpr std::u16string_view kNames[] = {
      u"tammikuu", u"helmikuu",  u"maaliskuu",  u"huhtikuu", u"toukokuu", u"kes\u00e4kuu",
      u"hein\u00e4kuu", u"elokuu", u"syyskuu", u"lokakuu",  u"marraskuu", u"joulukuu",
      u"maanantai", u"tiistai",  u"keskiviikko", u"keskiviiko", u"torstai", u"perjantai",
      u"lauantai", u"sunnuntai"};
  for (std::u16string_view name : kNames) {
    if (word.substr(0, name.size()) == name) return true;
  }
  return false;
}
// The current slot read as the word `word` of the target language, a noun in
// the plural.
inline void ReadAsPluralNoun(State& s, std::u16string_view word) {
  SetCur(s, word);
  s.CurrentClass = kClassNoun;
  s.PluralFlag = 1;
}
// The current word read as a noun whose genitive flag is set.
inline void ReadAsGenitiveNoun(State& s) {
  s.CurrentClass = kClassNoun;
  s.setGenitive(0, 1);
}
// The current word read as a modifier whose genitive flag is set.
inline void ReadAsGenitiveModifier(State& s) {
  s.CurrentClass = kClassModifier;
  s.setGenitive(0, 1);
}
// The current slot read as a modifier: `words` (with its blank: "next ",
// "noin ") and the number after the word (source token 2), which is used up.
inline void ReadAsModifierWithNumber(State& s, std::u16string_view words) {
  SetCur(s, std::u16string(words) + s.token(2));
  s.SourceIndex += 2;
  s.CurrentClass = kClassModifier;
}
// The next source word joined after a blank to the current slot and used up.
inline void JoinNextSourceWord(State& s) {
  SetCur(s, Cur(s) + u" " + s.token(2));
  s.SourceIndex += 2;
}
// The current word read as a noun in the plural whose genitive flag is set.
inline void ReadAsPluralGenitiveNoun(State& s) {
  ReadAsGenitiveNoun(s);
  s.PluralFlag = 1;
}
// The current word with a capital first letter (an empty slot stays empty).
inline void CapitaliseCurrent(State& s) {
  const std::u16string& word = Cur(s);
  // A Finnish month or weekday name is a common noun: the capital of the
  // English name it translates made "syntyi Elokuussa".
  if (auto act90001 = Rule(s, "CapitaliseCurrent", 90001, [&] { return IsFinnishMonthOrWeekday(word); })) return;
  if (!word.empty()) SetCur(s, UpperFirst(word));
}

}  // namespace kelvor
