// The capitals and number of the Finnish source word, given to the English
// word in the current output slot.
#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "MatchCapitalisationAndPlural";

// The character at pos in upper case; a position past the end changes nothing.
std::u16string CapitaliseAt(std::u16string text, long pos) {
  if (pos >= 1 && pos <= Len(text)) {
    text[static_cast<size_t>(pos - 1)] = UpperChar(text[static_cast<size_t>(pos - 1)]);
  }
  return text;
}

// A capital on the first character and on the character after every blank.
std::u16string CapitaliseEveryWord(State& s, std::u16string text) {
  text = CapitaliseAt(text, 1);
  long p = 0;
  while (true) {
    s.PumpEvents();
    p = Find(text, u" ", p + 1);
    if (p == 0) break;
    text = CapitaliseAt(text, p + 1);
  }
  return text;
}

// The first word of the slot, or a placeholder that matches no list entry and
// no pending word.
std::u16string FirstWordOrPlaceholder(std::u16string_view slot) {
  return HasBlank(slot) ? FirstWord(slot) : std::u16string(u"xxx");
}

// The second character of a text; "" when it has none (which counts as not a
// lower-case letter).
std::u16string SecondChar(std::u16string_view t) { return Mid(t, 2, 1); }

void CapitalStartRules(State& s) {
  const std::u16string F = FirstWordOrPlaceholder(Cur(s));
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return IsEntryOf(s.CasePrepositions, F) && s.PendingWord == F; })) {
    s.PendingWord.clear();
    s.CurrentClass = kClassOther;
    return;
  }
  if (const RuleScope acts2(s);
      acts2.When(Rule(s, kProc, 2, [&] { return IsEntryOf(s.CasePrepositions, F); }) ||
                 Rule(s, kProc, 3, [&] { return IsEntryOf(s.MonthWords, F); }) ||
                 Rule(s, kProc, 4, [&] { return IsEntryOf(s.MonthWords, Cur(s)); }))) {
    SetCur(s, CapitaliseAt(Cur(s), 1));
    return;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        const std::u16string T = s.token(0);
        return NumericValue(T) == 0 && BeginsWithCapital(SecondChar(T)) && Contains(Cur(s), u" ");
      })) {
    SetCur(s, CapitaliseEveryWord(s, Cur(s)));
    return;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return BeginsWithCapital(Cur(s)); })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    return;
  }
  if (const RuleScope acts7(s);
      acts7.When(Rule(s, kProc, 7, [&] { return s.token(0) == Upper(Cur(s)); }) ||
                 Rule(s, kProc, 8, [&] { return s.TypedWord == Upper(s.token(0)); }))) {
    SetCur(s, Upper(Cur(s)));
    return;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] {
        return s.TargetIndex > 2 && HasBlank(Cur(s)) &&
               IsEntryOf(s.CasePrepositions, FirstWord(Cur(s))) && s.CurrentClass == kClassOther;
      })) {
    return;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral; })) {
    s.PluralFlag = 1;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return s.PluralFlag > 0; })) PluraliseEnglishNoun(s);
  if (auto act12 = Rule(s, kProc, 12, [&] {
        const std::u16string T = s.token(0);
        return BeginsWithCapital(SecondChar(T)) && BeginsWithCapital(Right(T, 1)) &&
               Contains(Cur(s), u" ") && s.CurrentClass < kClassVerb;
      })) {
    SetCur(s, s.TargetIndex == 1 ? CapitaliseAt(Cur(s), 1) : CapitaliseEveryWord(s, Cur(s)));
    return;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return StartsWith(LowerCased(Cur(s)), u"to be "); })) {
    SetCur(s, CapitaliseAt(Cur(s), 7));
    return;
  }
  SetCur(s, CapitaliseAt(Cur(s), 1));
}

}  // namespace

void MatchCapitalisationAndPlural(State& s) {
  s.PumpEvents();
  s.PumpEvents();
  if (HasNoLowerCase(s.TypedWord)) {
    SetCur(s, Upper(Cur(s)));
    return;
  }
  if (NotUpperStart(s.TypedWord)) {
    if (s.CurrentClass <= kClassNoun && s.PluralFlag > 0) PluraliseEnglishNoun(s);
    return;
  }
  CapitalStartRules(s);
}

}  // namespace kelvor
