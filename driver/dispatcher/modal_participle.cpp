// Fixed words and names, numbers written in groups, dropped participles of
// "olla", the modal participle ("on"/"olisi" + -ava/-ävä), a few English
// fixes and the idiom handler.
#include "driver/dispatcher/late_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordModalParticiple";

// A given name that is also a Finnish word, and a public person's surname.
constexpr std::u16string_view kFiveLetterGivenName = u"Sanna";
constexpr std::u16string_view kSurname = u"niinistö";

bool EndsInAa(const State& s) { return EndingIn(s, u" aa ää ", 2); }
bool EndsInAaLoosely(const State& s) { return Contains(u"aaää", Right(s.LookupKey, 2)); }

}  // namespace

bool ModalParticipleTest(const State& s) {
  return InWordList(u" on olisi ", s.LookupKey) && Len(NextWord(s)) > 7 &&
         InWordList(u" ava ävä ", Right(NextWord(s), 3));
}

bool TranslateModalParticiple(State& s) {
  const std::u16string key = s.LookupKey;
  s.LookupKey = Lower(NextWord(s));
  if (!TakeFirstOf(s, {{3, u"taa"}, {2, u"a"}, {3, u"a"}, {6, u"aa"}})) {
    s.LookupKey = key;
    return false;
  }
  if (Token(s) == u"on") s.setSlot(0, u"have to " + s.slot(0));
  if (Token(s) == u"olisi") s.setSlot(0, u"would have to " + s.slot(0));
  ConsumeNextWord(s);
  s.CurrentClass = kClassPhrase;
  return true;
}

Finish NamesNumbersAndModalParticiple(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsWith(key, u"-junat"); })) {
    Put(s, Left(key, Len(key) - 5) + u"trains", kClassName);
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return InWordList(kThreeLetterNames, Token(s)); })) {
    Put(s, Token(s), kClassName);
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return Token(s) == u"had"; })) {
    Put(s, u"had", kClassAuxiliary);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return InWordList(u" olleesta oleva olevia ", Token(s)); })) {
    DropWord(w);
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return CodesEnd(s, u"01") && EndsInAa(s) && key != u"kannattaa" &&
               s.mark(-1) == kMarkGenitive;
      })) {
    if (Take(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6,
           [&] { return CodesEnd(s, u"05") && EndsInAa(s) && key != u"kannattaa"; })) {
    if (Take(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7,
           [&] { return Contains(key, u"-") && NumericValue(key) > 0 && s.FoundFlag == 0; })) {
    TranslateHyphenatedFinnish(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return key == u"me"; })) {
    Put(s, u"we", kClassSubjectPronoun);
    return Finish::kHandled;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return key == kSurname; })) {
    Put(s, kSurname, kClassName);
    return Finish::kHandled;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return key == u"täyttää" && s.token(4) == u"vuotta"; })) {
    Put(s, u"become", kClassVerb);
    return Finish::kHandled;
  }
  if (auto act11 = Rule(s, kProc, 11,
           [&] { return CodesEnd(s, u"01") && key == u"ym" && s.TargetIndex > 0; })) {
    s.setSlot(-1, s.slot(-1) + u" etc");
    DropWord(w);
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return EndsWith(key, u":n") && StartsWith(key, u"tv"); })) {
    Put(s, Left(key, Len(key) - 2), kClassGenitiveEntry);
    return Finish::kLeave;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return EndsInDigit(key) && EndsWith(NextWord(s), u":een"); })) {
    s.setToken(2, key + NextWord(s));
    DropWord(w);
  }
  if (auto act14 = Rule(s, kProc, 14, [&] {
        return NumericValue(key) > 0 && NumericValue(NextWord(s)) > 0 && !Contains(key, u":") &&
               Separator(s) == u" ";
      })) {
    s.LookupKey = key + NextWord(s);
    s.SourceIndex += 2;
    s.setToken(0, s.LookupKey);
  }
  s.LookupKey = Lower(s.LookupKey);
  w.SavedKey = s.LookupKey;
  const std::u16string token = Token(s);
  if (auto act16 = Rule(s, kProc, 16, [&] { return token == kFiveLetterGivenName; })) {
    Put(s, token, kClassName);
    return Finish::kHandled;
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return token == u"se" || token == u"Se"; })) {
    Put(s, u"it", kClassSubjectPronoun);
    return Finish::kHandled;
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return token == u"Me"; })) {
    Put(s, u"we", kClassSubjectPronoun);
    return Finish::kHandled;
  }
  if (auto act19 = Rule(s, kProc, 19,
           [&] { return s.SourceIndex > 1 && key == u"tapahtumaan" && s.token(-1) == u" -"; })) {
    Put(s, u"event", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return key == u"sataa" && !NextWord(s).empty(); })) {
    s.LookupKey = key + u" " + NextWord(s);
    if (Take(s, 0, u"")) {
      ConsumeNextWord(s);
      return Finish::kLeave;
    }
    s.LookupKey = Lower(token);
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return key == u"yh"; })) s.setToken(2, u"yksiö");
  if (auto act22 = Rule(s, kProc, 22, [&] { return key == u"of" && NextWord(s) == u"that"; })) {
    s.setToken(2, u"the");
  }
  if (auto act23 = Rule(s, kProc, 23, [&] {
        return s.EnglishSource() && s.FoundFlag > 0 &&
               s.CurrentClass == kClassPendingPreposition;
      })) {
    return Finish::kHandled;
  }
  if (auto act24 = Rule(s, kProc, 24, [&] {
        return s.EnglishSource() && s.FoundFlag > 0 && s.CurrentClass == kClassSubjectPronoun;
      })) {
    return Finish::kHandled;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return CodesEnd(s, u"01") && key == u"takaa"; })) {
    Put(s, u"guarantee", kClassVerb);
    return Finish::kHandled;
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return CodesEnd(s, u"95") && EndsInAaLoosely(s); })) {
    if (Take(s, 1, u"ta")) return Finish::kHandled;
  }
  if (auto act27 = Rule(s, kProc, 27, [&] { return EndsInAaLoosely(s); })) {
    if (auto act1002701 = Rule(s, kProc, 1002701,
             [&] { return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty(); })) {
      if (Take(s, 1, u"")) {
        s.PluralFlag = 1;
        return Finish::kLeave;
      }
    }
    if (Take(s, 0, u"")) return Finish::kHandled;
  }
  if (auto act28 = Rule(s, kProc, 28, [&] { return EndsInDigit(key) && s.FoundFlag > 0; })) {
    return Finish::kLeave;
  }
  if (auto act29 = Rule(s, kProc, 29, [&] { return ModalParticipleTest(s); })) {
    if (TranslateModalParticiple(s)) return Finish::kLeave;
  }
  s.LookupKey = w.SavedKey;
  if (auto act31 = Rule(s, kProc, 31,
           [&] { return EndsInDigit(key) && Separator(s) == u" " && EndsInDigit(NextWord(s)); })) {
    s.LookupKey = key + NextWord(s);
    ConsumeNextWord(s);
    Put(s, s.LookupKey, kClassModifier);
    return Finish::kLeave;
  }
  if (TranslateIdiom(s) != Finish::kGoOn) return Finish::kLeave;
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
