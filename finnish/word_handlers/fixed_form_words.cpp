// Special Finnish words with fixed English forms, tried before the ordinary
// lookup: surnames that are also common words, Roman numerals, numbers, fixed
// verb phrases, two party abbreviations, decades, "vuoden" + year +
// "jälkeen", case endings on numbers, a place name that is also a noun, the
// prefix "ex-", ":laisten" after an abbreviation and short words in a long
// vowel.
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/answer.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateSpecialWord";

// Surnames, some of them also common Finnish words, kept as typed.
constexpr char16_t kSurnames[] = u" Sipilä Soini Kulmuni Lintilä Saarikko ";
constexpr char16_t kRomanNumerals[] = u" i ii iii iv v vi vii viii ix x ";

bool AfterNoun(const State& s) { return CodesEnd(s, u"01"); }

}  // namespace

Finish TranslateSpecialWord(State& s) {
  const std::u16string entry_key = s.LookupKey;
  const std::u16string& key = s.LookupKey;
  auto token = [&] { return s.token(0); };

  if (auto act1 = Rule(s, kProc, 1, [&] { return InWordList(kSurnames, s.TypedWord); })) {
    return AnswerHandled(s, s.TypedWord, kClassName);
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return token() == u"SE"; })) {
    return AnswerHandled(s, u"Finnish Record", kClassName);
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return InWordList(kRomanNumerals, key); })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return EndsInDigit(key); })) {
    return AnswerHandled(s, key, kClassModifier);
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return key == u"täyttää" && s.token(2) == u"tänään"; })) {
    AnswerHandled(s, u"today becomes", kClassPhrase);
    s.SourceIndex += 2;
    return Finish::kHandled;
  }
  if (auto act9 = Rule(s, kProc, 9,
           [&] { return key == u"vastaa" && AfterNoun(s) && !s.PreviousPendingWord.empty(); })) {
    return AnswerHandled(s, u"answer", kClassVerb);
  }
  if (auto act10 = Rule(s, kProc, 10,
           [&] { return key == u"vastaa" && AfterNoun(s) && s.PreviousPluralFlag == 0; })) {
    return AnswerHandled(s, u"answer", kClassVerb);
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return key == u"ps"; })) {
    return AnswerHandled(s, u"True Finns", kClassName);
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return key == u"sd"; })) {
    return AnswerHandled(s, u"Social Democrats", kClassName);
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return key == u"lsd:llä"; })) {
    return AnswerHandledAfter(s, u"LSD", kClassName, u"with");
  }
  // Departs from rule 14 below, which gives the third person plural "olivat" as "was": it is "were", which the plural subject needs also where no plural noun stands right before it to mend it ("Naiset, jotka tulivat, olivat iloisia": "Women ... was happy").
  if (auto act90301 = Rule(s, kProc, 90301, [&] { return key == u"olivat"; })) {
    return AnswerHandled(s, u"were", kClassAuxiliary);
  }
  if (auto act14 = Rule(s, kProc, 14, [&] { return key == u"olivat"; })) {
    return AnswerHandled(s, u"was", kClassAuxiliary);
  }
  if (auto act15 = Rule(s, kProc, 15, [&] { return EndsWith(key, u"-luvun"); })) {
    AnswerHandled(s, Left(key, Len(key) - 6) + u"'s", kClassName);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  if (auto act16 = Rule(s, kProc, 16, [&] {
        return key == u"vuoden" && NumericValue(s.token(2)) > 0 && s.token(4) == u"jälkeen";
      })) {
    AnswerHandled(s, u"since the year " + s.token(2), kClassPhrase);
    s.SourceIndex += 4;
    return Finish::kHandled;
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return key == u"virtaa" && AfterNoun(s); })) {
    return AnswerHandled(s, u"flow", kClassVerb);
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return key == u"teillä" && AfterNoun(s); })) {
    return AnswerHandled(s, u"on the roads", kClassOther);
  }
  // "on" with a -va/-vä word: the pair as one dictionary phrase.
  if (auto act19 = Rule(s, kProc, 19, [&] {
        return key == u"on" && s.token(1) == u" " && EndingInList(u" va vä ", s.token(2), 2);
      })) {
    s.LookupKey = u"on " + s.token(2);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) {
      s.SourceIndex += 2;
      return Finish::kHandled;
    }
    s.LookupKey = entry_key;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return NumericValue(key) > 0 && EndsWith(key, u":aan"); })) {
    const std::u16string number = Left(key, Len(key) - 4);
    s.LookupKey = number;
    AnswerHandled(s, number, kClassNoun);
    s.PendingWord = u"to";
    return Finish::kHandled;
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return NumericValue(key) > 0 && EndsWith(key, u":lla"); })) {
    const std::u16string number = Left(key, Len(key) - 4);
    s.LookupKey = number;
    AnswerHandled(s, number, kClassNoun);
    s.PendingWord = u"by";
    return Finish::kHandled;
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return key == u"a-studion"; })) {
    AnswerHandled(s, u"a-studio", kClassNoun);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  if (auto act23 = Rule(s, kProc, 23, [&] { return key == u"a-studiossa"; })) {
    return AnswerHandledAfter(s, u"a-studio", kClassNoun, u"in");
  }
  if (auto act24 = Rule(s, kProc, 24, [&] { return token() == u"X:ssä"; })) {
    return AnswerHandledAfter(s, u"X", kClassName, u"in");
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return token() == u"kolarissa"; })) {
    return AnswerHandledAfter(s, u"collision", kClassNoun, u"in");
  }
  // The place name, not the common noun.
  if (auto act26 = Rule(s, kProc, 26, [&] { return token() == u"Kolarissa"; })) {
    return AnswerHandledAfter(s, u"Kolari", kClassName, u"in");
  }
  if (auto act27 = Rule(s, kProc, 27, [&] { return StartsWith(key, u"ex-"); })) {
    s.LookupKey = Mid(key, 4);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag == 0) AnalyseWordForm(s);
    if (s.FoundFlag > 0) {
      s.setSlot(0, u"former " + s.slot(0));
      return Finish::kHandled;
    }
    s.LookupKey = Lower(token());
  }
  // An abbreviation in capitals with ":laisten": its people.
  const long people = Find(key, u":laisten");
  if (auto act28 = Rule(s, kProc, 28, [&] { return people > 1 && HasNoLowerCase(Left(token(), people - 1)); })) {
    AnswerHandled(s, Left(token(), people - 1) + u" people", kClassName);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  // A short word in a long vowel that the dictionary holds as it stands
  // ("sää", "maa") is left to the ordinary lookup.
  if (auto act29 = Rule(s, kProc, 29, [&] {
        return Len(key) < 5 && EndingInList(u" aa ää ", key, 2) && !KnownWordOrName(s, key);
      })) {
    LookUpWord(s, 1, u"");
    if (s.FoundFlag > 0) return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
