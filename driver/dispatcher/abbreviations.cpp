// Finnish fixed words, abbreviations and hyphenated words; then, for both
// directions, names that are also common words, a plural verb after a plural
// word, and short forms and units.
#include "driver/dispatcher/short_forms.h"
#include "driver/dispatcher/steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordAbbreviations";
constexpr const char* kSharedProc = "PreprocessWordShortForms";

// A foreign surname of two letters, as the key gives it.
constexpr std::u16string_view kShortSurname = u"xi";
// A Finnish first name that is also a common noun ("armas", dear), and its
// genitive.
constexpr std::u16string_view kNameAlsoNoun = u"Armas";
constexpr std::u16string_view kNameAlsoNounGenitive = u"Armaksen";

// A hyphenated Finnish word: the lookup, the hyphen handler, the analyser.
Finish HyphenatedWord(Word& w) {
  State& s = w.s;
  Lookup(s, 0, u"");
  if (s.FoundFlag == 0) TranslateHyphenatedFinnish(s);
  if (s.FoundFlag == 0) AnalyseWordForm(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  s.LookupKey = Lower(Token(s));
  s.setTypedWord(Token(s));
  return Finish::kGoOn;
}

Finish FinnishBlock(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return key == u"osaa" && s.PreviousClass == kClassVerb; })) {
    Append(s, u"some", kClassModifier);
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return key == u"öiksi"; })) {
    AppendPlural(s, u"night", kClassNoun);
    s.PendingWord = u"for";
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return key == kShortSurname; })) {
    Append(s, Upper(Left(key, 1)) + Mid(key, 2), kClassNoun);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return key == u"x:ssä"; })) {
    Append(s, u"X", kClassNoun);
    s.PendingWord = u"in";
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return key == u"it-jätti"; })) {
    Append(s, u"IT giant", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return s.TypedWord == kNameAlsoNoun; })) {
    Append(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.TypedWord == kNameAlsoNounGenitive; })) {
    AppendGenitive(s, kNameAlsoNoun, kClassName);
    return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.TypedWord == u"m-rokkotapausta"; })) {
    AppendPlural(s, u"M-Pox case", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.TypedWord == u"m-rokkoepidemiaa"; })) {
    Append(s, u"M-Pox epidemic", kClassNoun);
    return Finish::kLeave;
  }
  // Added: "h" after a number is the hour's unit and stays as typed, as "min" and "km" do ("Matka kestää 2 h." gave "The trip lasts 2 b.", now "The trip lasts 2 h.").
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return key == u"h" && s.SourceIndex > 2 && s.token(-1) == u" " && EndsInDigit(s.token(-2));
      })) {
    Append(s, u"h", kClassNoun);
    return Finish::kLeave;
  }
  // Added: "n." before a number (its stop dropped by the sentence splitter) is the short form of "noin", about, and reads as the English short form ("Tapaaminen on klo 10 (n. 2 h)." gave "The appointment is at 10:00 (n. 2 h).", now "The appointment is at 10:00 (approx. 2 h).").
  if (auto act90012 = Rule(s, kProc, 90012, [&] {
        const std::u16string number = s.token(2);
        return Token(s) == u"n" && s.token(1) == u" " && !number.empty() && IsDigit(number.front());
      })) {
    Append(s, u"approx.", kClassModifier);
    return Finish::kLeave;
  }
  // The second character in capitals: an abbreviation (or a one-letter word).
  if (auto act10 = Rule(s, kProc, 10, [&] {
        const std::u16string second = Mid(Token(s), 2, 1);
        return second == Upper(second);
      })) {
    s.FoundFlag = 0;
    ExpandAbbreviation(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return key == u"salli"; })) s.setToken(0, u"sallia");
  if (auto act12 = Rule(s, kProc, 12, [&] { return Contains(key, u"-"); })) {
    if (HyphenatedWord(w) == Finish::kLeave) return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish FinnishAbbreviationsAndShortForms(Word& w) {
  State& s = w.s;
  if (s.FinnishSource() && FinnishBlock(w) == Finish::kLeave) return Finish::kLeave;
  s.FoundFlag = 0;
  KeepPersonName(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (auto act2 = Rule(s, kSharedProc, 2, [&] {
        return s.FinnishSource() && s.LookupKey != u"eivät" && s.FoundFlag == 0 &&
               s.PreviousPluralFlag > 0 && EndingIn(s, u" vat vät ", 3);
      })) {
    if (Lookup(s, 0, u"")) return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kSharedProc, 3, [&] { return !UpperIs(s.TypedWord, s.LookupKey); })) {
    if (TranslateShortForm(s) != Finish::kGoOn) return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
