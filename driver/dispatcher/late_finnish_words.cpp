// Late Finnish special words: -vat/-vät verbs after a plural noun or "ja",
// "mm", "vei", "palasivat", "saa", -aa/-ää after a genitive noun, two
// personal names, the last plain lookup, upper-case abbreviations with ":n"
// and the fixed-token handler.
#include "driver/dispatcher/late_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordLateFinnishWords";

// A female first name that is also a common noun ("snow").
constexpr std::u16string_view kFirstName = u"lumi";
// A foreign name written family name first.
constexpr std::u16string_view kFamilyName = u"mao";
constexpr std::u16string_view kGivenName = u"Zedong";
constexpr std::u16string_view kFullName = u"Mao Zedong";

}  // namespace

Finish LateFinnishWords(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return key != u"eivät" && s.FoundFlag == 0 && s.FinnishSource() && CodesEnd(s, u"01") &&
               EndsInPluralVerb(s) && s.PreviousPluralFlag > 0;
      })) {
    if (Take(s, 3, u"a")) return Finish::kHandled;
  }
  // After a number "mm" is the unit, not the abbreviation of "muun muassa".
  if (auto act201 = Rule(s, kProc, 201,
           [&] { return key == u"mm" && s.TargetIndex > 1 && EndsInDigit(s.slot(-1)); })) {
    Put(s, u"mm", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return key == u"mm"; })) {
    Put(s, u"for instance", kClassPhrase);
    s.setSeparator(u" ");
    return Finish::kLeave;
  }
  // "saa" is read as "saada"; the lookup of rule 10 puts its translation in
  // place of the word's candidate.
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.FoundFlag > 0 && key == u"saa"; })) {
    s.LookupKey = u"saada";
    s.setToken(0, u"saada");
    s.PluralFlag = 1;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return CodesEnd(s, u"01") && Contains(u"aaää", Right(key, 2)) && s.genitive(-1) > 0;
      })) {
    if (Take(s, 1, u"")) return Finish::kHandled;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return key == kFirstName && BeginsWithCapital(NextWord(s)); })) {
    Put(s, kFirstName, kClassName);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return key == kFamilyName && NextWord(s) == kGivenName; })) {
    Put(s, kFullName, kClassName);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return key == u"vei"; })) {
    Put(s, u"take", kClassVerb);
    s.VerbForm = 2;
    return Finish::kHandled;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return key == u"palasivat"; })) {
    Put(s, u"return", kClassVerb);
    s.VerbForm = 1;
    return Finish::kHandled;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] {
        return key != u"eivät" && s.SourceIndex > 4 && EndsInPluralVerb(s) && Len(key) > 5 &&
               s.token(-4) == u"ja";
      })) {
    if (Take(s, 3, u"ä")) return Finish::kHandled;
  }
  Take(s, 0, u"");
  // A word found here or earlier keeps its one slot.
  if (s.FoundFlag > 0) return Finish::kHandled;
  s.LookupKey = Lower(Token(s));
  w.SavedKey = s.LookupKey;
  if (auto act12 = Rule(s, kProc, 12, [&] {
        if (!EndsWith(key, u":n")) return false;
        const std::u16string stem = Left(key, Len(key) - 2);
        return Left(Token(s), Len(stem)) == Upper(stem);
      })) {
    PutGenitive(s, Upper(Left(key, Len(key) - 2)), kClassName);
    return Finish::kLeave;
  }
  TranslateFixedToken(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
