// The actions and tests that every link of the Finnish-to-English rule list
// shares: dropping the current word, calling a sub-list whose result is
// tested, absorbing an earlier slot (the joins into the slot before are in
// state/slot_actions.h).
// Rules that differ only in their words run as a loop over a fixed list of
// (rule number, words) rows, so that each keeps its own identity.
//
// CodeString holds one code per finished word. Each action below says where
// it leaves it: complete for the current word (the word is finished, see
// WordFinished), or one code short (the current word still needs its code).
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// A verb translation that opens with a modal or its own subject or holds
// its negation ("ei voi": "cannot", "ei saa": "must not", "sataa": "it is
// raining") is a finite form: no "to" goes in front of it.
inline bool FiniteVerbTranslation(std::u16string_view text) {
  static constexpr char16_t kFiniteOpenings[] =
      u" can cannot could would should must might shall not it there ";
  const std::u16string first = FirstWord(text);
  const std::u16string second = FirstWord(CutFirstWord(text));
  return InWordList(kFiniteOpenings, first) || (HasBlank(text) && second == u"not");
}

// Whether a verb's reading begins with its subject pronoun ("olen": "i am",
// "olet": "you are"): a finite verb, never an infinitive.
inline bool ReadingWithSubject(std::u16string_view text) {
  return HasBlank(text) && IsEntryOf(u" i you he she we they ", FirstWord(text));
}

// The current word leaves no text: its slot is emptied and coded as
// absorbed, which finishes it.
inline void DropWord(State& s) {
  s.setSlot(0, u"");
  AppendCode(s, kCodeAbsorbed);
}

// Calls a sub-list and tells whether it answered that it finished the word.
template <typename SubList>
bool RunTested(State& s, SubList&& sub_list) {
  return sub_list(s) != Finish::kGoOn;
}

// The noun placed with its modifiers (PlaceNounModifier); when that did not
// finish it, folded after a blank into the slot before it.
inline bool FinishPlacedOrFoldedWithBlank(State& s) {
  if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
  FoldWithBlank(s);
  return true;
}

// A noun finished as the genitive of the word after it: capitals and number
// matched to the source, coded as a noun, marked genitive.
inline void FinishGenitiveNoun(State& s) {
  MatchCapitalisationAndPlural(s);
  AppendCode(s, u"01");
  SetMarkRel(s, 0, kMarkGenitive);
}

// The slot of the first occurrence of a code in CodeString, looked for at
// code boundaries only (the engine convention: a search of CodeString for a
// code looks only at code boundaries, and a match never straddles two
// codes); 0 when it does not occur.
inline int FirstCodeSlot(const State& s, std::u16string_view code) {
  return static_cast<int>(FindCode(s, code));
}
// Whether the words from slot 3 up to the slot before the current word are
// one noun phrase after the sentence's opening word (a question's modal or
// question word): each holds a noun, name, modifier, genitive, possessive or
// subject pronoun, or a noun taken into the words around it that kept its
// text, and only blanks stand between them ("äitisi", "sinun äitisi", "iso
// koira", "meidän vanha opettajamme"). An adverb coded as a modifier passes
// too ("Voiko äitisi huomenna tulla?"): the verb after it is the question's
// all the same. A rule finds the question's subject by this span, not by the
// slot it usually fills.
inline bool NounPhraseAfterOpeningWord(const State& s) {
  if (s.TargetIndex < 5 || Len(s.CodeString) < s.TargetIndex - 1) return false;
  for (int slot = 3; slot <= s.TargetIndex - 2; slot += 2) {
    if (!IsEntryOf(u" 01 02 04 05 29 71 88 98 ", GetCodeAt(s, slot)) || s.slotAt(slot).empty())
      return false;
    if (s.slotAt(slot + 1) != u" ") return false;
  }
  return s.slotAt(2) == u" ";
}

// Whether the current word is an infinitive that the lookup read together
// with the adverb after it as one phrase verb ("tulla sisään": come in,
// "mennä ulos": go out): its headword is the typed infinitive, a blank and
// the source word the phrase ended on. Such a verb is as bare as the
// infinitive typed alone, though its headword is not the token in place.
inline bool PhraseVerbOfInfinitive(const State& s) {
  return s.CurrentClass == kClassVerb && !s.TypedWord.empty() && HasBlank(s.Headword) &&
         LowerIs(s.Headword, Lower(s.TypedWord) + u" " + Lower(s.token(0)));
}

// An earlier slot taken into the words around it: its code becomes "88", so
// that later code tests no longer see its class.
inline void AbsorbSlot(State& s, int slot) { SetCodeAt(s, slot, kCodeAbsorbed); }

// The current word's reading split in two word slots: `first` keeps the
// current slot, `second` takes the next word slot, and the word ends with
// `codes`, one code for each.
inline void SplitIntoTwoSlots(State& s, std::u16string_view first, std::u16string_view second,
                              std::u16string_view codes) {
  const int i = s.TargetIndex;
  SetCur(s, first);
  s.setSlotAt(i + 1, u" ");
  s.setSlotAt(i + 2, second);
  s.TargetIndex = i + 2;
  AppendCode(s, codes);
}
inline void AbsorbPrevious(State& s) { AbsorbSlot(s, s.TargetIndex - 2); }

// A "yet" that stands between a negation slot and the current verb, which is
// about to take the negation over: it goes behind the "not" ("did not yet
// know"), not in front of it. The taker empties its slot and returns "yet ".
inline bool YetBetweenNegationAndVerb(const State& s, int negation) {
  return negation > 0 && negation < s.TargetIndex - 2 && LowerIs(s.slot(-2), u"yet");
}
inline std::u16string TakeYetBeforeVerb(State& s) {
  s.setSlot(-2, u"");
  AbsorbPrevious(s);
  return u"yet ";
}

// The question's "do"/"does" in slot k agrees with the subject pronoun after
// it: "does he", "do they"; any other text of the slot stays.
inline void AgreeDoWithPronoun(State& s, int k, std::u16string_view pronoun) {
  if (!IsEntryOf(u" do does ", Lower(s.slot(k)))) return;
  const std::u16string agreed = IsEntryOf(u" he she it ", Lower(pronoun)) ? u"does" : u"do";
  s.setSlot(k, BeginsWithCapital(s.slot(k)) ? UpperFirst(agreed) : agreed);
}

// A slot that already is, or opens with, a finite form of "be" ("are",
// "were", "are been"): the verb of being is there, and a rule that builds a
// continuous or passive with "are" in front must not write a second one.
inline bool OpensWithFiniteBe(std::u16string_view t) {
  constexpr std::u16string_view kFiniteBe = u" am is are was were ";
  return IsEntryOf(kFiniteBe, t) || IsEntryOf(kFiniteBe, FirstWord(t));
}

// An English unit of time that a following "sitten" makes a span ago.
inline bool IsTimeUnit(std::u16string_view word) {
  return IsEntryOf(u" decade year month week day hour minute second ", word);
}

// An English case preposition ("from", "on", "in" ...); an empty word is none.
inline bool IsCasePreposition(const State& s, std::u16string_view word) {
  return IsEntryOf(s.CasePrepositions, word);
}

}  // namespace kelvor::fien
