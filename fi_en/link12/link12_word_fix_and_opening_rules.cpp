// Link 12's eighth and ninth runs: single-word fixes, agreement with plural
// and coordinated subjects, capitals, numerals and approximations; the codes
// of a sentence's first word, infinitives, -ing forms and perfect
// auxiliaries.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

// A form of "be" at the start of the slot agreeing with a plural subject.
constexpr TextPairRow kPluralAgreements[] = {
    {915, u"was ", u"were "},
    {916, u"has ", u"have "},
    {917, u"is ", u"are "},
};

// A form of "be" ending slot -4 becoming the perfect's auxiliary.
constexpr TextPairRow kPerfectEndings[] = {
    {1023, u" be", u" have"},
    {102302, u" am", u" have"},
    {102303, u" are", u" have"},
    {102304, u" is", u" has"},
};

// The auxiliary of a continuous form, by the number of the subject before.
std::u16string_view ContinuousAuxiliary(const State& s) {
  return s.PreviousPluralFlag > 0 ? u"are" : u"is";
}

}  // namespace

bool Link12WordFixRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"finish" && s.CurrentClass == kClassVerb &&
               s.token(0) == u"loppua" && s.genitive(-2) > 0;
      })) {
    SetCur(s, u"end");
    s.CurrentClass = kClassNoun;
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(u" this that these those ", Cur(s));
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return NumericValue(Cur(s)) > 0 && CodesEnd(s, u"01") &&
               InWordList(s.FinnishPostpositions, s.token(2)) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-2) > 0;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return LowerIn(u" almost over under nearly different ", Cur(s)) &&
               IsDigit(s.token(2).empty() ? u' ' : s.token(2).front()) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"in the position" && s.token(0) == u"kohdalla" &&
               EndsWith(s.token(-2), u"n");
      })) {
    FoldIntoPrevious(s, u"for those " + s.slot(-2));
    return true;
  }
  if (auto act906 = Rule(s, kProc, 906,
           [&] { return Cur(s) == u"country" && s.token(0) == u"maa" && s.token(1) == u"- "; }))
    SetCur(s, u"Land");
  if (auto act907 = Rule(s, kProc, 907, [&] { return Cur(s) == u"himself" && s.token(0) == u"itsensä"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return IsNounClass(s.CurrentClass) && s.PreviousClass > kClassName && TokenIsHeadword(s) &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act909 = Rule(s, kProc, 909, [&] { return Cur(s) == u"be" && StartsWith(s.token(0), u"oli"); }))
    SetCur(s, u"were");
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return s.PreviousClass == kClassModifier && Cur(s) == u"function" &&
               s.token(0) == u"toimia";
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act911 = Rule(s, kProc, 911,
           [&] { return Cur(s) == u"supervise" && s.PendingWord == u"i" && s.token(1) != u" "; })) {
    SetCur(s, u"supervision");
    s.PendingWord.clear();
    s.CurrentClass = kClassName;
  }
  if (auto act912 = Rule(s, kProc, 912,
           [&] { return s.CurrentClass == kClassOther && StartsWith(Cur(s), u"his "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u""));
    s.PendingWord = u"his";
    s.CurrentClass = kClassName;
  }
  if (s.TargetIndex > 2) {
    if (auto act913 = Rule(s, kProc, 913,
             [&] { return Contains(s.slot(-2), u" and ") && s.PendingWord == u"was"; }))
      s.PendingWord = u"were";
    if (auto act914 = Rule(s, kProc, 914,
             [&] { return Contains(s.slot(-2), u" and ") && StartsWith(Cur(s), u"was "); }))
      SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
    RunRuleRows(
        s, kProc, kPluralAgreements,
        [&](const TextPairRow& a) {
          return s.PreviousPluralFlag > 0 && StartsWith(Cur(s), a.looks_for);
        },
        [&](const TextPairRow& a) { SetCur(s, ReplaceWholeWords(Cur(s), a.looks_for, a.writes)); });
  }
  if (auto act918 = Rule(s, kProc, 918, [&] {
        return IsNounClass(s.CurrentClass) && HasNoLowerCase(s.CurrentToken) &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (NotUpperStart(Cur(s))) SetCur(s, Upper(Cur(s)));
    if (s.TargetIndex == 1) {
      s.CodeString = u"01";
      return true;
    }
  }
  if (auto act919 = Rule(s, kProc, 919, [&] { return s.genitive(0) > 0; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act920 = Rule(s, kProc, 920, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act921 = Rule(s, kProc, 921, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm == 3 &&
               IsCasePreposition(s, s.PreviousPendingWord);
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act922 = Rule(s, kProc, 922, [&] {
        return s.CurrentClass == kClassModifier && InWordList(s.NumberWords, Cur(s)) &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act923 = Rule(s, kProc, 923, [&] {
        return s.TargetIndex > 2 && (Cur(s) == u"zero" || InWordList(s.NumberWords, Cur(s))) &&
               IsEntryOf(u" over under about almost nearly different ", s.slot(-2));
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, s.genitive(2));
    s.setGenitive(2, 0);
  }
  if (auto act924 = Rule(s, kProc, 924, [&] {
        return CodesEnd(s, u"05") && !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               LowerTokenIsHeadword(s) && s.PluralFlag == 0 && s.VerbForm == 0;
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

bool Link12SentenceOpeningRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"be ") && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are "));
  if (auto act1002 = Rule(s, kProc, 1002, [&] { return Cur(s) == u"up front"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1003 = Rule(s, kProc, 1003,
           [&] { return Cur(s) == u"belief" && s.TargetIndex == 1 && s.token(0) == u"Uskon"; })) {
    SetCur(s, u"believe");
    s.CurrentClass = kClassVerb;
    s.PendingWord = u"i";
    s.setGenitive(0, 0);
  }
  if (auto act1004 = Rule(s, kProc, 1004, [&] { return Cur(s) == u"tit" && BeginsWithCapital(s.token(0)); }))
    // With a capital the word is the family name, which stays as typed.
    SetCur(s, u"tiainen");
  if (auto act1005 = Rule(s, kProc, 1005, [&] { return Cur(s) == u"indicate" && s.token(4) == u"mieltään"; })) {
    SetCur(s, u"demonstrate");
    s.setToken(4, u"");
  }
  if (auto act1006 = Rule(s, kProc, 1006,
           [&] { return s.CurrentClass != kClassVerb && s.slot(-2) == u"must not"; }))
    s.setSlot(-2, u"does not get");
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" vat vät ", s.CurrentToken, 3) && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return s.PendingWord == u"in" && LastLettersIn(u" lla llä ", s.token(0), 3) &&
               IsNounClass(s.CurrentClass) && s.token(2) == u"has been";
      }))
    s.PendingWord.clear();
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    return FinishAsOpeningGenitive(s);
  }
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return InWordList(s.FinnishPostpositions, LowerCased(s.CurrentToken)) &&
               s.CurrentClass != kClassVerb;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act1011 = Rule(s, kProc, 1011,
           [&] { return s.PendingWord == u"with" && s.CurrentClass == kClassOther; })) {
    SetCur(s, u"with " + Cur(s));
    s.PendingWord.clear();
  }
  if (auto act1012 = Rule(s, kProc, 1012,
           [&] { return s.SourceIndex + 4 <= s.SourceTokenCount && TrimView(s.token(2)).empty(); }))
    s.SourceIndex += 2;
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    s.CodeString = u"05";
    return true;
  }
  if (auto act1014 = Rule(s, kProc, 1014, [&] { return LowerIs(s.CurrentToken, u"hänen"); }))
    s.TrackedPossessive = u"his";
  if (auto act1015 = Rule(s, kProc, 1015,
           [&] { return s.PendingWord == u"from" && LastLettersIn(u" as äs ", s.Headword, 2); }))
    s.PendingWord.clear();
  if (auto act1016 = Rule(s, kProc, 1016,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"get" && !HasNegationCode(s); })) {
    SetCur(s, std::u16string(ContinuousAuxiliary(s)) + u" getting");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1017 = Rule(s, kProc, 1017, [&] {
        return s.CurrentClass == kClassVerb && s.IngFormFlag == 1 && s.PendingWord.empty();
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts1019(s);
      acts1019.When(Rule(s, kProc, 1019,
                         [&] {
                           return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                                  s.genitive(0) == 0 && s.PendingWord.empty() &&
                                  s.mark(-4, 4) == u"g1pp" && EndsWith(s.slot(-2), u" by");
                         }) &&
                    RunTested(s, RewriteParticipleClause)))
    return true;
  if (!HasNegationCode(s) && s.PluralFlag == 0 && s.VerbForm == 0 && s.PendingWord.empty()) {
    if (auto act1020 = Rule(s, kProc, 1020, [&] {
          return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && TokenIsHeadword(s);
        })) {
      return FinishAsToInfinitive(s);
    }
    if (auto act102002 = Rule(s, kProc, 102002, [&] {
          return !CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && TokenIsHeadword(s);
        }))
      s.PluralFlag = 1;
  }
  if (auto act1021 = Rule(s, kProc, 1021,
           [&] { return s.CurrentClass == kClassVerb && s.PluralFlag == 1 && s.VerbForm == 2; }))
    s.PluralFlag = 0;
  if (auto act1022 = Rule(s, kProc, 1022, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag == 1 &&
               s.PendingWord.empty() && s.PreviousClass != kClassVerb &&
               s.PreviousClass != kClassModifier;
      })) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, std::u16string(ContinuousAuxiliary(s)) + u" " + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
      s.PendingWord.empty()) {
    RunRuleRows(
        s, kProc, kPerfectEndings,
        [&](const TextPairRow& e) { return EndsWith(s.slot(-4), e.looks_for); },
        [&](const TextPairRow& e) {
          s.setSlot(-4, ReplaceWholeWords(s.slot(-4), e.looks_for, e.writes));
        });
  }
  if (auto act1024 = Rule(s, kProc, 1024, [&] {
        return s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1025 = Rule(s, kProc, 1025, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.slot(-2) == u"and" && StartsWith(s.slot(-4), s.PendingWord + u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    DropLastCode(s);
    s.TargetIndex -= 4;
    return true;
  }
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
      s.PendingWord.empty()) {
    if (auto act1026 = Rule(s, kProc, 1026, [&] { return StartsWith(s.slot(-2), u"is "); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is ", u"has "));
    if (auto act102602 = Rule(s, kProc, 102602, [&] { return StartsWith(s.slot(-2), u"are "); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"are ", u"have "));
  }
  if (auto act1027 = Rule(s, kProc, 1027, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"exactly" &&
               s.token(-2) == u"tarkasti";
      })) {
    RewritePreviousAsPastVerb(s, u"checked");
  }
  if (auto act1028 = Rule(s, kProc, 1028, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    s.CodeString = u"03";
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
