// Names, one-word sentences, the cleaning of the left single quotation mark,
// colon abbreviations, English first names with a surname, an English verb
// after a Finnish obligation word and the plain lookup of a Finnish word.
#include "driver/dispatcher/late_steps.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordNames";

constexpr std::u16string_view kThreeLetterGivenName = u"Ari";
constexpr std::u16string_view kSurnameAlsoVerb = u"Cook";  // also "to cook"
constexpr std::u16string_view kLeftQuote = u"\u2018";

// An English first name, joined with a capitalised surname after it.
Finish FirstName(State& s) {
  const int word_class = s.CurrentClass;
  Put(s, Token(s), word_class);
  if (auto act1000902 = Rule(s, kProc, 1000902, [&] {
        return Separator(s) == u" " && BeginsWithCapital(NextWord(s)) && NextWordExists(s);
      })) {
    s.setSlot(0, s.slot(0) + u" " + NextWord(s));
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish NamesAndOneWordSentences(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return key == u"x-viestipalvelussa"; })) {
    Put(s, u"in the x message service", kClassOther);
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return Token(s) == kThreeLetterGivenName && s.TargetIndex > 2; })) {
    Put(s, Token(s), kClassName);
    return Finish::kHandled;
  }
  const bool blank_follows = BlankFollows(s);
  if (auto act3 = Rule(s, kProc, 3, [&] { return key == u"live" && !blank_follows && s.TargetIndex == 0; })) {
    Put(s, u"suora", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.SourceIndex == 1 && s.SourceTokenCount < 3; })) {
    if (TakeWithPreference(s, 0, 0, u"")) return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return key == u"sttk:hon"; })) {
    Put(s, u"STTK", kClassPhrase);
    return Finish::kLeave;
  }
  s.LookupKey = ReplaceAll(s.LookupKey, kLeftQuote, u"");
  w.SavedKey = s.LookupKey;
  s.setToken(0, ReplaceAll(Token(s), kLeftQuote, u""));
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.EnglishSource() && key == u"on"; })) {
    Put(s, u"on", kClassPendingPreposition);
    return Finish::kHandled;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return EndsWith(key, u":hon"); })) {
    Put(s, Upper(Left(key, Len(key) - 4)), kClassName);
    s.PendingWord = u"to";
    return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] {
        return s.EnglishSource() && (InWordList(s.EnglishFemaleFirstNames, key) ||
                                     InWordList(s.EnglishMaleFirstNames, key));
      })) {
    if (FirstName(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return Token(s) == kSurnameAlsoVerb; })) {
    const int word_class = s.CurrentClass;
    Put(s, Token(s), word_class);
    return Finish::kHandled;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return key == u"alusta" && s.SourceIndex > 2 && BeginsWithCapital(s.token(-2));
      })) {
    Put(s, u"vessel", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return EndingIn(s, u" :laisten :läisten ", 8); })) {
    Put(s, Left(Token(s), Len(Token(s)) - 8), kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] {
        return s.EnglishSource() && s.TargetIndex > 2 && EndsWith(s.slot(-1), u"pakko");
      })) {
    s.PossessiveBeforeFlag = 0;
    if (TakeVerb(s, 0, u"")) return Finish::kHandled;
  }
  if (auto act14 = Rule(s, kProc, 14, [&] { return s.FinnishSource(); })) {
    if (Take(s, 0, u"")) return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
