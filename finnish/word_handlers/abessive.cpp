// The Finnish abessive (-tta/-ttä, "rahatta": without money): the noun is
// found as a singular or plural stem, undoing the commonest consonant
// gradations, and "without" waits for it in PendingWord.
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateAbessive";

}  // namespace

Finish TranslateAbessive(State& s) {
  // -utta/-yttä words ("kautta", "uutta", "hyvyyttä") are no abessives.
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndingInList(u" utta yttä ", s.LookupKey, 4); })) {
    return Finish::kGoOn;
  }
  LookUpWord(s, 0, u"");
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.FoundFlag > 0; })) return Finish::kHandled;
  const std::u16string stem = Left(s.LookupKey, Len(s.LookupKey) - 3);
  const bool plural_stem = EndsWith(stem, u"i");
  // The doubled consonant of the base form: "panki" -> "pankki" / "-kka".
  const std::u16string doubled = Left(stem, Len(stem) - 1) + Right(Left(stem, Len(stem) - 1), 1);
  s.LookupKey = stem;
  LookUpWord(s, 0, u"");
  const RuleScope acts3(s);
  Rule(s, kProc, 3, [&] { return s.FoundFlag > 0; });
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.FoundFlag == 0 && plural_stem; })) {
    LookUpWord(s, 1, u"");
    if (s.FoundFlag > 0) s.PluralFlag = 1;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.FoundFlag == 0 && plural_stem; })) {
    s.LookupKey = doubled + u"i";
    LookUpWord(s, 0, u"");
    s.LookupKey = stem;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return s.FoundFlag == 0 && plural_stem; })) {
    s.LookupKey = doubled + u"a";
    LookUpWord(s, 0, u"");
    s.LookupKey = stem;
    if (s.FoundFlag > 0) s.PluralFlag = 1;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.FoundFlag == 0 && plural_stem; })) {
    LookUpWord(s, 1, u"a");
    s.LookupKey = stem;
    if (s.FoundFlag > 0) s.PluralFlag = 1;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.FoundFlag == 0 && EndsWith(stem, u"kse"); })) {
    LookUpWord(s, 3, u"s");
    s.LookupKey = stem;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.FoundFlag == 0; })) {
    AnalyseWordForm(s);
    s.LookupKey = stem;
  }
  // Whatever stem was found, the word is its noun with "without".
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.FoundFlag > 0; })) {
    s.PendingWord = u"without";
    return Finish::kHandled;
  }
  s.LookupKey = Lower(s.TypedWord);
  return Finish::kGoOn;
}

}  // namespace kelvor
