// Ordinals written with ":s", "uhkaa" after a genitive noun, numbers in
// digit groups, the damaged dash "û", abbreviations and numbers with an
// illative colon ending, and Finnish postpositions.
#include "driver/dispatcher/late_steps.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPostpositions";

bool DigitInitial(std::u16string_view text) { return !text.empty() && IsDigit(text.front()); }

// An ordinal "5:s": the bare number with class 8. Before a blank the number
// keeps its separator and its code, and the next word becomes the current
// word, still unfound.
Finish Ordinal(State& s) {
  Put(s, Left(s.LookupKey, Len(s.LookupKey) - 2), kClassPhrase);
  if (auto act11 = Rule(s, kProc, 11, [&] { return Separator(s) == u" " && NextWordExists(s); })) {
    s.FoundFlag = 0;
    s.appendSlot(u" ");
    s.SourceIndex += 2;
    AppendCode(s, kCodeAbsorbed);
  }
  s.LookupKey = Lower(Token(s));
  return Finish::kLeave;
}

// A postposition: as the first word of a two-word entry, then alone with
// the postposition class.
Finish Postposition(Word& w) {
  State& s = w.s;
  w.SavedKey = s.LookupKey;
  if (auto act112 = Rule(s, kProc, 112, [&] { return Separator(s) == u" " && NextWordExists(s); })) {
    if (TakeWithNextWord(s)) return Finish::kLeave;
  }
  // A postposition found earlier and followed by punctuation keeps the next
  // word for itself; only its class is settled below.
  s.LookupKey = w.SavedKey;
  if (Take(s, 0, u"")) {
    s.CurrentClass = kClassAdposition;
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish OrdinalsAndPostpositions(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsWith(key, u":s") && DigitInitial(key); })) {
    return Ordinal(s);
  }
  if (auto act2 = Rule(s, kProc, 2,
           [&] { return CodesEnd(s, u"01") && key == u"uhkaa" && s.genitive(-1) > 0; })) {
    Put(s, u"threat", kClassNoun);
    return Finish::kLeave;
  }
  if (s.FoundFlag > 0 && s.EnglishSource()) return Finish::kHandled;
  if (auto act4 = Rule(s, kProc, 4,
           [&] { return EndsInDigit(key) && Separator(s) == u" " && EndsInDigit(NextWord(s)); })) {
    const std::u16string number = key;
    ConsumeNextWord(s);
    Put(s, number + u" " + Token(s), kClassModifier);
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return s.TargetIndex > 2 && EndsInDigit(key) && EndsInDigit(s.slot(-1)) &&
               NextWordExists(s) && s.FoundFlag == 0;
      })) {
    s.setSlot(-1, s.slot(-1) + u" " + key);
    s.SourceIndex += 2;
    s.LookupKey = Lower(Token(s));
  }
  const long dash = Find(key, u"û");
  if (auto act6 = Rule(s, kProc, 6, [&] { return dash > 0; })) {
    s.LookupKey[static_cast<size_t>(dash - 1)] = u'-';
    std::u16string word = Token(s);
    if (dash <= Len(word)) word[static_cast<size_t>(dash - 1)] = u'-';
    s.setToken(0, word);
  }
  w.SavedKey = s.LookupKey;
  if (auto act8 = Rule(s, kProc, 8, [&] { return EndingIn(s, u" :een :aan :ään ", 4); })) {
    Put(s, Left(key, Len(key) - 4), kClassNoun);
    s.PendingWord = u"to";
    return Finish::kLeave;
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] { return InWordList(s.FinnishPostpositions, key); })) {
    return Postposition(w);
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
