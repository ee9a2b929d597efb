// Late special cases of both directions: numbers joined with a colon form,
// English words looked up in the context of the words before and after
// them, number-led hyphenated English words, hyphenated Finnish words,
// dropped forms of "olla", fixed words and names, years, and the last
// two-word and plural readings of -vat/-vät verbs.
#include "driver/dispatcher/late_steps.h"
#include "english/analyse_english_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordLateSpecialCases";

constexpr char16_t kArticles[] = u" a an the ";
// Name tokens of public persons.
constexpr std::u16string_view kWomansNameToken = u"Eva";
constexpr char16_t kPersonsName[] = u" Alexander Stubb ";

// A lookup, then the English word-form analysis when it found nothing.
void LookUpOrAnalyse(State& s, int preference) {
  s.PossessiveBeforeFlag = preference;
  if (Take(s, 0, u"")) return;
  AnalyseEnglishWordForm(s);
}

// "5-year": the number and the word after the hyphen share the word's one
// slot ("5 vuosi"); when the word after the hyphen is not found, the whole
// word stays unfound.
void NumberLedCompound(State& s, long hyphen) {
  const std::u16string number = Left(s.LookupKey, hyphen - 1);
  const std::u16string key = s.LookupKey;
  s.LookupKey = Mid(key, hyphen + 1);
  LookUpOrAnalyse(s, s.PossessiveBeforeFlag);
  if (s.FoundFlag > 0) {
    s.setSlot(0, number + u" " + s.slot(0));
    return;
  }
  s.LookupKey = key;
}

// English words after "to", articles, "and", modals, before prepositions
// and object pronouns; the first lookup that finds the word keeps it.
void EnglishContext(State& s) {
  const auto unfound = [&] { return s.FoundFlag == 0; };
  if (auto act101 = Rule(s, kProc, 101, [&] { return CodesEnd(s, u"90"); })) {
    if (InRange([&] { return InWordList(kArticles, NextWord(s)); })) {
      TakeWithPreference(s, 1, 0, u"");
    }
    if (unfound() && InRange([&] { return s.token(-2) == u"to" && NextWord(s) == u"to"; })) {
      Take(s, 0, u"");
    }
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"90") && InWordList(kArticles, NextWord(s)) && unfound() &&
               s.token(-2) == u"to";
      })) {
    if (!Take(s, 0, u"")) AnalyseEnglishWordForm(s);
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return CodesEnd(s, u"9001") && unfound(); })) {
    if (InRange([&] { return s.token(-2) == u"and"; })) LookUpOrAnalyse(s, 1);
    if (unfound() && !BlankFollows(s)) LookUpOrAnalyse(s, 1);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return unfound() && s.SourceIndex > 2 &&
               InWordList(u" will must can could would should ", s.token(-2));
      })) {
    Take(s, 0, u"");
  }
  if (auto act105 = Rule(s, kProc, 105,
           [&] { return !NextWord(s).empty() && unfound() && s.TargetIndex == 0; })) {
    if (InWordList(s.CasePrepositions, NextWord(s))) Take(s, 0, u"");
    if (unfound() && InWordList(kArticles, NextWord(s))) Take(s, 0, u"");
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return !NextWord(s).empty() && unfound() &&
               InWordList(u" me you us them him her it ", NextWord(s));
      })) {
    Take(s, 0, u"");
  }
  const long hyphen = Find(s.LookupKey, u"-");
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return unfound() && hyphen > 1 && NumericValue(Left(s.LookupKey, hyphen - 1)) > 0;
      })) {
    NumberLedCompound(s, hyphen);
  }
}

// Finnish words that are still unfound: a few fixed words, -aa/-ää after a
// pronoun, and two capitalised words as one entry.
Finish FinnishUnfound(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act201 = Rule(s, kProc, 201,
           [&] { return key == u"eroa" && s.TargetIndex > 1 && s.genitive(-1) > 0; })) {
    Put(s, u"separation", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return key == u"mahdollista" && s.PreviousClass == kClassVerb; })) {
    Put(s, u"possible", kClassModifier);
    return Finish::kLeave;
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.TargetIndex > 2 && Len(Token(s)) >= 2 && Contains(u"aaää", Right(Token(s), 2)) &&
               InWordList(u" he she it ", s.slot(-1));
      })) {
    if (Take(s, 1, u"ta")) return Finish::kLeave;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return Separator(s) == u" " && BeginsWithCapital(Token(s)) && NextWordExists(s);
      })) {
    s.LookupKey = key + u" " + Lower(NextWord(s));
    if (Take(s, 0, u"")) {
      ConsumeNextWord(s);
      s.PendingWord.clear();
      return Finish::kLeave;
    }
  }
  s.LookupKey = w.SavedKey;
  return Finish::kGoOn;
}

}  // namespace

Finish LateSpecialCases(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return NumericValue(key) > 0 && NumericValue(Left(NextWord(s), 1)) > 0 &&
               Contains(NextWord(s), u":");
      })) {
    s.LookupKey = key + NextWord(s);
    s.SourceIndex += 2;
    s.setToken(0, s.LookupKey);
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return s.EnglishSource() && s.FoundFlag == 0 && s.SourceIndex > 2 && s.token(-2) == u"not";
      })) {
    if (TakeWithPreference(s, 0, 0, u"")) return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] {
        return CodesEnd(s, u"0390") && s.EnglishSource() && s.FoundFlag == 0 &&
               s.token(-2) == u"to";
      })) {
    if (Take(s, 0, u"")) return Finish::kHandled;
  }
  if (s.EnglishSource() && s.FoundFlag > 0) return Finish::kHandled;
  if (auto act5 = Rule(s, kProc, 5, [&] { return CodesEnd(s, u"78") && EndsWith(key, u"vät"); })) {
    if (Take(s, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return EndingIn(s, u" laisen läisen ", 6); })) {
    if (Take(s, 3, u"nen")) {
      s.setGenitive(0, 1);
      return Finish::kLeave;
    }
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return Len(key) > 4 && CodesEnd(s, u"01") && EndingIn(s, u" aa ää ", 2) &&
               s.PreviousPluralFlag == 0;
      })) {
    if (Take(s, 1, u"ta")) {
      s.PluralFlag = 1;
      return Finish::kHandled;
    }
  }
  if (s.EnglishSource() && s.FoundFlag == 0) {
    EnglishContext(s);
    if (s.FoundFlag > 0) return Finish::kHandled;
  }
  if (auto act8 = Rule(s, kProc, 8,
           [&] { return s.FinnishSource() && Contains(key, u"-") && s.FoundFlag == 0; })) {
    if (!Take(s, 0, u"")) TranslateHyphenatedFinnish(s);
    if (s.FoundFlag > 0) return Finish::kHandled;
  }
  const bool blank_follows = BlankFollows(s);
  if (auto act9 = Rule(s, kProc, 9, [&] { return key == u"olivien" && blank_follows; })) {
    DropWord(w);
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return StartsWith(key, u"oliva") && blank_follows; })) {
    DropWord(w);
  }
  static constexpr TranslationRow kFixed[] = {
      {11, u"ovat", u"are", kClassAuxiliary},
      {12, u"tue", u"support", kClassVerb},
  };
  if (const Finish said = RunRuleRows(
          s, kProc, kFixed, [&](const TranslationRow& row) { return key == row.looks_for; },
          [&](const TranslationRow& row) {
            Put(s, row.writes, row.word_class);
            return Finish::kHandled;
          });
      said != Finish::kGoOn)
    return said;
  if (auto act13 = Rule(s, kProc, 13, [&] { return key == u"icon-alusta"; })) {
    Put(s, u"icon vessel", kClassNoun);
    s.PluralFlag = 1;
    return Finish::kLeave;
  }
  if (auto act14 = Rule(s, kProc, 14, [&] {
        return key == u"vuonna" && Separator(s) == u" " && NumericValue(NextWord(s)) > 0;
      })) {
    Put(s, u"during the year " + NextWord(s), kClassPhrase);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  const std::u16string token = Token(s);
  if (auto act15 = Rule(s, kProc, 15, [&] { return token == kWomansNameToken; })) {
    Put(s, Lower(token), kClassName);
    s.TrackedPossessive = u"her";
    return Finish::kHandled;
  }
  if (auto act16 = Rule(s, kProc, 16, [&] { return token == u"ITV"; })) {
    Put(s, u"ITV", kClassName);
    return Finish::kHandled;
  }
  if (auto act17 = Rule(s, kProc, 17, [&] {
        return key == u"tulevien" && Separator(s) == u" " && NumericValue(NextWord(s)) > 0;
      })) {
    PutGenitive(s, u"coming " + NextWord(s), kClassModifier);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return InWordList(kPersonsName, token); })) {
    Put(s, token, kClassName);
    return Finish::kLeave;
  }
  if (s.FinnishSource() && s.FoundFlag == 0) {
    if (FinnishUnfound(w) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act19 = Rule(s, kProc, 19, [&] { return key == u"etteivät"; })) {
    Put(s, u"that do not", kClassPhrase);
    return Finish::kHandled;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && key == u"toimia";
      })) {
    Put(s, u"action", kClassName);
    return Finish::kLeave;
  }
  if (auto act21 = Rule(s, kProc, 21, [&] {
        return key != u"eivät" && EndsInPluralVerb(s) && Separator(s) == u" " && NextWordExists(s);
      })) {
    s.LookupKey = key + u" " + Lower(NextWord(s));
    if (Take(s, 0, u"")) {
      ConsumeNextWord(s);
      return Finish::kLeave;
    }
    s.LookupKey = w.SavedKey;
  }
  if (auto act22 = Rule(s, kProc, 22, [&] {
        return EndsInPluralVerb(s) &&
               ((key != u"eivät" && s.TargetIndex == 0) || CodesEnd(s, u"98"));
      })) {
    if (Take(s, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
