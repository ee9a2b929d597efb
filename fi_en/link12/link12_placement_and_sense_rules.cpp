// Link 12's twelfth to fourteenth runs: articles, adverb placement, verbs
// after verbs and modals, noun and comparison merges, and the senses some
// Finnish words take in context.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

constexpr std::u16string_view kPlacedAdverbs = u" now also often still really sometimes however ";
constexpr char16_t kModals[] = u" can could would should must ";

}  // namespace

bool Link12AdverbPlacementRules(State& s) {
  if (auto act1301 = Rule(s, kProc, 1301, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PreviousVerbForm > 1 && Contains(s.slot(-2), u"would");
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"the " + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1302 = Rule(s, kProc, 1302, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(1) == u" -";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1303 = Rule(s, kProc, 1303, [&] {
        return CodesEnd(s, u"950305") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && !Contains(s.slot(-2), u" ");
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    s.setSlot(-2, article + u" " + s.slot(-2));
  }
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && !Contains(s.slot(-2), u" ") && s.mark(-2) == kMarkGenitive;
      }))
    s.setSlot(-2, u"the " + s.slot(-2) + u"'s");
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(0), u"sti") && EndsWith(Cur(s), u"ly");
      })) {
    if (!StartsWith(s.slot(-2), u"to be ")) {
      AppendCode(s, u"05");
      return true;
    }
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to be ", u"to be " + Cur(s) + u" "));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1306 = Rule(s, kProc, 1306, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" people") &&
               LastLettersIn(u" laisia läisiä ", s.token(-2), 6);
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" people", u""));
  if (auto act1307 = Rule(s, kProc, 1307, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && LastLettersIn(u" mmin mman mmän ", s.token(-2), 4);
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"belong" && Contains(s.slot(-2), u" and ");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        return CodesEnd(s, u"88") && IsEntryOf(kPlacedAdverbs, Cur(s)) &&
               s.PreviousClass == kClassVerb && StartsWith(s.slot(-2), u"is ");
      }))
    SetCodeRel(s, -2, u"03");
  if (auto act1310 = Rule(s, kProc, 1310, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               s.PendingWord.empty() && Contains(s.slot(-4), u" is ");
      }))
    s.setSlot(-4, ReplaceAll(s.slot(-4), u" is ", u" has "));
  if (auto act1311 = Rule(s, kProc, 1311,
           [&] { return CodesEnd(s, u"03") && IsEntryOf(kPlacedAdverbs, Cur(s)); })) {
    // "is also going", "also went": the adverb joins the verb's slot.
    if (StartsWith(s.slot(-2), u"is "))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is ", u"is " + Cur(s) + u" "));
    else
      s.setSlot(-2, Cur(s) + u" " + s.slot(-2));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return NumericValue(Cur(s)) > 0 && CodesEnd(s, u"88") && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"about";
      })) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (auto act1313 = Rule(s, kProc, 1313,
           [&] { return HasBlank(Cur(s)) && IsCasePreposition(s, Lower(FirstWord(Cur(s)))); }))
    SetCur(s, LowerFirst(Cur(s)));
  if (auto act1314 = Rule(s, kProc, 1314,
           [&] { return StartsWith(Cur(s), u"million ") && IsNounClass(s.CurrentClass); }))
    s.CurrentClass = kClassModifier;
  if (s.TargetIndex > 2) {
    if (auto act1315 = Rule(s, kProc, 1315,
             [&] { return Cur(s) == u"line" && s.token(0) == u"linjaa" && s.slot(-2) != u" "; })) {
      ReadAsThirdPersonVerb(s, u"outline");
    }
    if (auto act1316 = Rule(s, kProc, 1316,
             [&] { return Cur(s) == u"align" && s.token(0) == u"linjaa" && s.genitive(-2) > 0; })) {
      SetCur(s, u"line");
      s.CurrentClass = kClassNoun;
    }
    if (auto act1317 = Rule(s, kProc, 1317, [&] { return s.mark(-2) == u"p "; }))
      SetMarkRel(s, -2, kMarkPreposition);
  }
  if (auto act1318 = Rule(s, kProc, 1318, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u":");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  return false;
}

bool Link12VerbAfterVerbRules(State& s) {
  if (auto act1401 = Rule(s, kProc, 1401, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u":");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1402 = Rule(s, kProc, 1402, [&] {
        return s.PendingWord.empty() && s.VerbForm == 1 && s.CurrentClass == kClassVerb &&
               !HasNegationCode(s);
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               TokenIsHeadword(s) && s.VerbForm == 0 && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1404 = Rule(s, kProc, 1404, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && TokenIsHeadword(s) &&
               s.VerbForm == 0 && s.slot(-2) == u"could have";
      }))
    s.VerbForm = 2;
  if (auto act1405 = Rule(s, kProc, 1405, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.token(1) == u" -";
      })) {
    MatchCapitalisationAndPlural(s);
    if (s.genitive(-2) > 0) s.setSlot(-2, s.slot(-2) + u"'s");
    FoldWithSeparator(s);
    return true;
  }
  if (auto act1406 = Rule(s, kProc, 1406, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"time" && s.token(0) == u"kertaa" &&
               BeginsWithCapital(s.slot(-2));
      })) {
    ReadAsThirdPersonVerb(s, u"recall");
  }
  if (auto act1407 = Rule(s, kProc, 1407,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"company" && s.token(0) == u"seuraa"; })) {
    ReadAsThirdPersonVerb(s, u"follow");
  }
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        return CodesEnd(s, u"05") && NumericValue(Cur(s)) > 0 && s.PendingWord.empty() &&
               s.PreviousPendingWord == u"from";
      })) {
    return FinishWith(s, u"05");
  }
  if (FinishGenitiveAfterNoun(s, kProc, 1409)) return true;
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 && s.slot(-2) == u"is waited";
      }))
    s.setSlot(-2, u"is expected");
  if (auto act1411 = Rule(s, kProc, 1411, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" tta ttä ", s.CurrentToken, 3);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act1412 = Rule(s, kProc, 1412, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
               s.PreviousPendingWord.empty() && StartsWith(Cur(s), u"be ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", s.PreviousPluralFlag == 0 ? u"is " : u"are "));
  if (auto act1413 = Rule(s, kProc, 1413, [&] {
        return CodesEnd(s, u"05") && HasBlank(Cur(s)) && s.CurrentClass == kClassOther &&
               IsEntryOf(u" my your our their his her its ", FirstWord(Cur(s)));
      })) {
    s.PendingWord = FirstWord(Cur(s));
    SetCur(s, CutFirstWord(Cur(s)));
    s.CurrentClass = kClassNoun;
  }
  if (auto act1414 = Rule(s, kProc, 1414, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               LastLettersIn(u" ssa ssä ", s.token(0), 3) &&
               LastLettersIn(u" lla llä ", s.token(-2), 3);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1415 = Rule(s, kProc, 1415, [&] { return Cur(s) == u"sell" && s.token(4) == u"loppuun"; })) {
    s.setToken(4, u" ");
    SetCur(s, u"sell out");
    if (s.SourceIndex + 5 >= s.SourceTokenCount) s.SourceTokenCount -= 2;
  }
  if (auto act1416 = Rule(s, kProc, 1416, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               !Contains(Cur(s), u" ") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1417 = Rule(s, kProc, 1417, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    FoldMatchedCoordinationFourBack(s);
    return true;
  }
  if (auto act1418 = Rule(s, kProc, 1418, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() &&
               StartsWith(s.PreviousPendingWord, s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act1419 = Rule(s, kProc, 1419,
           [&] { return EndsWith(s.token(0), u"-luvun") && s.token(2) == u"lopulta"; })) {
    SetCur(s, u"at the end of the " + ReplaceAll(Cur(s), u"-figure", u"s"));
    s.SourceIndex += 2;
  }
  if (auto act1420 = Rule(s, kProc, 1420, [&] {
        return LowerIs(Cur(s), u"finnish person") && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      })) {
    SetCur(s, u"finnish");
    s.CurrentClass = kClassModifier;
    if (EndsWith(s.token(0), u"sen")) {
      s.setGenitive(0, 1);
      AppendCode(s, u"05");
      SetMarkRel(s, 0, kMarkGenitive);
      return true;
    }
  }
  if (auto act1421 = Rule(s, kProc, 1421, [&] {
        return s.token(0) == u"henkeä" && s.TargetIndex > 2 && TokenNumber(s, -2) > 0;
      })) {
    SetCur(s, u"lives");
    s.CurrentClass = kClassName;
  }
  return false;
}

bool Link12ComparisonRules(State& s) {
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
      s.PendingWord.empty()) {
    if (auto act1501 = Rule(s, kProc, 1501, [&] { return s.slot(-2) == u"is accompanying"; })) {
      s.setSlot(-2, u"could");
      return FinishWith(s, u"03");
    }
    if (auto act150102 = Rule(s, kProc, 150102, [&] { return IsEntryOf(kModals, s.slot(-2)); })) {
      return FinishWith(s, u"03");
    }
    if (auto act150103 = Rule(s, kProc, 150103, [&] { return s.slot(-2) == u"can be" || s.slot(-2) == u"could be"; }))
      s.VerbForm = 2;
  }
  if (auto act1502 = Rule(s, kProc, 1502, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && IsEntryOf(kModals, s.slot(-4));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act1503 = Rule(s, kProc, 1503, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    if (StartsWith(s.slot(-4), u"is "))
      s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u"is ", u"has "));
    if (s.slot(-4) == u"has not been") {
      s.setSlot(-4, s.slot(-2));
      s.setSlot(-2, u"has not been");
    }
  }
  if (auto act1504 = Rule(s, kProc, 1504, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               EndsWith(s.token(-2), u"sti");
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act1505 = Rule(s, kProc, 1505, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"is ") &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"ptNu" && EndsWith(s.token(-2), u"n");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1507 = Rule(s, kProc, 1507, [&] {
        return CodesEnd(s, u"05") && InWordList(s.NumberWords, Cur(s)) && s.slot(-2) == u"fair";
      }))
    s.setSlot(-2, u"in excess of");
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"018805") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-4) == u"and" && s.mark(-6, 6) == u"      ";
      })) {
    s.setSlot(-6, s.slot(-6) + u" and " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 6;
    DropLastCode(s);
    DropLastCode(s);
    DropLastCode(s);
  }
  if (auto act1509 = Rule(s, kProc, 1509, [&] { return Cur(s) == u"eat" && s.CurrentToken == u"syö"; })) {
    SetCur(s, u"is eating");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1510 = Rule(s, kProc, 1510, [&] { return Cur(s) == u"be" && s.CurrentToken == u"olivat"; })) {
    SetCur(s, u"were");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act1511 = Rule(s, kProc, 1511, [&] { return StartsWith(Cur(s), u"For Instance-"); }))
    SetCur(s, ReplaceAll(Cur(s), u"For Instance-", u"World Championship "));
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return CodesEnd(s, u"05") && BeginsWithCapital(s.token(0)) && TokenNumber(s, 0) == 0 &&
               EndsWith(s.token(-2), u"sesti");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1513 = Rule(s, kProc, 1513, [&] { return s.TargetIndex == 1; })) SetCur(s, Lower(Cur(s)));
  if (auto act1514 = Rule(s, kProc, 1514,
           [&] { return StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1515 = Rule(s, kProc, 1515, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && TokenIsHeadword(s) &&
               s.slot(-2) == u"can be";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1516 = Rule(s, kProc, 1516, [&] { return Cur(s) == u"calculated" && s.token(1) != u" "; }))
    SetCur(s, u"dropped");
  if (auto act1517 = Rule(s, kProc, 1517, [&] { return InWordList(s.MonthWords, Cur(s)) && s.TargetIndex > 4; })) {
    if (s.slot(-2) == u"straw") s.setSlot(-2, u"July");
    if (s.slot(-4) == u"straw") s.setSlot(-4, u"July");
  }
  if (auto act1518 = Rule(s, kProc, 1518, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.slot(-2) == u"to can";
      })) {
    s.setSlot(-2, u"can");
    return FinishWith(s, u"03");
  }
  if (auto act1519 = Rule(s, kProc, 1519, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && IsNounClass(s.PreviousClass);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1520 = Rule(s, kProc, 1520, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive &&
               !s.slot(-2).empty() && IsLowerLetter(s.slot(-2).front());
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1521 = Rule(s, kProc, 1521,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"separate" && s.genitive(-2) > 0; })) {
    SetCur(s, u"separation");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1522 = Rule(s, kProc, 1522, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(0), u"mmin") && s.slot(-2) == u"current";
      })) {
    s.setSlot(-2, Cur(s) + u" than " + s.slot(-2));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1523 = Rule(s, kProc, 1523, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && s.token(-1) != u" ";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  return false;
}

}  // namespace kelvor::fien
