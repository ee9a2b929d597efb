// The last run: clock times, colloquial pronouns, numbers in two tokens and
// with ":lla", the pronoun tokens "se", "Me" and "Se", a closing parenthesis
// on the word, two capitalised Finnish words as one name, a few fixed words
// and the last Finnish word-form analysis.
#include "driver/dispatcher/late_steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordClockTimes";

// A foreign surname's genitive and the surname.
constexpr std::u16string_view kSurnameGenitive = u"putinin";
constexpr std::u16string_view kSurname = u"Putin";

bool DigitInitial(std::u16string_view text) { return !text.empty() && IsDigit(text.front()); }

// "kello 9": "at 09:00", the hour used up.
Finish ClockHour(State& s) {
  std::u16string hour = NextWord(s);
  if (Len(hour) == 1)
    hour = u"0" + hour + u":00";
  else if (Len(hour) == 2)
    hour += u":00";
  ConsumeNextWord(s);
  Put(s, u"at " + hour, kClassPhrase);
  return Finish::kLeave;
}

// A Finnish word still unfound: two capitalised words as one entry, an
// English "the" skipped, a surname, and a few fixed words.
Finish FinnishUnfound(Word& w) {
  State& s = w.s;
  if (auto act1001301 = Rule(s, kProc, 1001301, [&] {
        return Separator(s) == u" " && BeginsWithCapital(Token(s)) &&
               BeginsWithCapital(NextWord(s)) && NumericValue(NextWord(s)) == 0 &&
               NextWordExists(s);
      })) {
    s.LookupKey = s.LookupKey + u" " + Lower(NextWord(s));
    if (Take(s, 0, u"")) {
      ConsumeNextWord(s);
      s.PendingWord.clear();
      return Finish::kLeave;
    }
    s.LookupKey = w.SavedKey;
  }
  if (auto act1001302 = Rule(s, kProc, 1001302,
           [&] { return s.LookupKey == u"the" && Separator(s) == u" " && NextWordExists(s); })) {
    ConsumeNextWord(s);
    s.LookupKey = Lower(Token(s));
  }
  const std::u16string& key = s.LookupKey;
  if (auto act1001303 = Rule(s, kProc, 1001303, [&] { return key == kSurnameGenitive; })) {
    PutGenitive(s, kSurname, kClassName);
    return Finish::kLeave;
  }
  if (auto act1001304 = Rule(s, kProc, 1001304, [&] { return key == u"ent"; })) {
    s.LookupKey = u"entinen";
    s.setToken(0, s.LookupKey);
  }
  if (auto act1001305 = Rule(s, kProc, 1001305, [&] { return Token(s) == u"Setan"; })) {
    PutGenitive(s, u"SETA", kClassName);
    return Finish::kLeave;
  }
  if (auto act1001306 = Rule(s, kProc, 1001306, [&] { return key == u"tämän"; })) {
    PutGenitive(s, u"this", kClassModifier);
    return Finish::kLeave;
  }
  if (auto act1001307 = Rule(s, kProc, 1001307, [&] { return key == u"siirry"; })) {
    Put(s, u"transfer", kClassVerb);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish ClockTimesAndLastAnalysis(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  s.SavedPreviousPlural = s.PreviousPluralFlag;
  s.SavedPreviousPluralIndex = s.SourceIndex;
  w.SavedKey = key;
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return InWordList(u" kl kello ", key) && NumericValue(NextWord(s)) > 0 &&
               EndsInDigit(NextWord(s));
      })) {
    return ClockHour(s);
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return key == u"mä"; })) {
    s.LookupKey = u"minä";
    s.setToken(0, s.LookupKey);
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return key == u"sä"; })) {
    s.LookupKey = u"sinä";
    s.setToken(0, s.LookupKey);
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return EndsInDigit(Token(s)) && DigitInitial(NextWord(s)); })) {
    const std::u16string joined = Token(s) + NextWord(s);
    s.setToken(0, joined);
    s.LookupKey = Lower(joined);
    s.SourceIndex += 2;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return NumericValue(key) > 0 && EndsWith(Token(s), u":lla"); })) {
    Put(s, Left(key, Len(key) - 4), kClassModifier);
    s.PendingWord = u"by";
    return Finish::kLeave;
  }
  const std::u16string token = Token(s);
  if (auto act7 = Rule(s, kProc, 7, [&] { return token == u"se"; })) {
    Put(s, u"it", kClassPossessive);
    return Finish::kHandled;
  }
  // (Only a word with a separator after it: the parenthesis must have a
  // place to go.)
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return Len(key) > 2 && EndsWith(key, u")") && s.SourceIndex + 1 <= s.SourceTokenCount;
      })) {
    // The parenthesis goes in front of the separator, which keeps whatever
    // mark it held (a blank gives ") ", a full stop ")." + blank). The word
    // as typed loses it too, with its case kept, so that a word copied as
    // typed does not bring a second one.
    s.LookupKey = Left(key, Len(key) - 1);
    s.prependToSeparator(u")");
    s.setToken(0, Left(Token(s), Len(Token(s)) - 1));
    s.setTypedWord(Token(s));
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return token == u"Me"; })) {
    Put(s, u"we", kClassSubjectPronoun);
    return Finish::kHandled;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return token == u"Se"; })) {
    Put(s, u"it", kClassSubjectPronoun);
    return Finish::kHandled;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return InWordList(u" kl kello ", key) && s.FoundFlag == 0; })) {
    TranslateClockTime(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  // An untranslated word's own slot, when one is appended later, is odd.
  if (auto act12 = Rule(s, kProc, 12, [&] { return s.FoundFlag == 0 && s.TargetIndex % 2 != 0; })) {
    s.appendSlot(u" ");
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return s.FinnishSource() && s.FoundFlag == 0; })) {
    if (FinnishUnfound(w) == Finish::kLeave) return Finish::kLeave;
  }
  if (s.FoundFlag == 0) {
    s.PendingWord.clear();
    s.LookupKey = Lower(Token(s));
  }
  if (s.FoundFlag > 0) return Finish::kHandled;
  w.SavedKey = s.LookupKey;
  if (auto act17 = Rule(s, kProc, 17, [&] { return s.FinnishSource(); })) {
    AnalyseWordForm(s);
    if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) return Finish::kLeave;
  }
  return Finish::kHandled;
}

}  // namespace kelvor::dispatch
