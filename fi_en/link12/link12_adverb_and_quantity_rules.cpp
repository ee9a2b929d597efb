// Link 12's tenth and eleventh runs: -sti adverbs, capitalised names,
// infinitives after genitives, numeral and genitive merges, translatives;
// quantity words, hyphenated compounds and "'s" genitive phrases.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

// A Finnish -sti adverb given in English with -ly.
bool LyAdverb(const State& s) {
  return s.CurrentClass == kClassModifier && EndsWith(s.token(0), u"sti") &&
         EndsWith(Cur(s), u"ly");
}

}  // namespace

bool Link12AdverbAndNameRules(State& s) {
  if (auto act1101 = Rule(s, kProc, 1101, [&] { return EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] { return CodesEnd(s, u"7801") && Cur(s) == u"get"; })) {
    SetCur(s, u"must not");
    SetCodeRel(s, -4, kCodeAbsorbed);
    s.setSlot(-4, u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (const RuleScope acts1103(s);
      acts1103.When(Rule(s, kProc, 1103,
                         [&] {
                           return CodesEnd(s, u"03") && s.PreviousVerbForm > 1 &&
                                  s.PreviousPendingWord.empty() && LyAdverb(s);
                         }) ||
                    Rule(s, kProc, 1104, [&] { return CodesEnd(s, u"01") && LyAdverb(s); }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm < 2 && s.PreviousPendingWord.empty() &&
               LyAdverb(s);
      })) {
    // The adverb goes in front of the verb: "quickly went".
    if (StartsWith(s.slot(-2), u"to ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to ", u""));
    s.setSlot(-2, Cur(s) + u" " + s.slot(-2));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkAt(s, 1, kMarkGenitive);
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"the ", u"01", kMarkGenitive);
  }
  const auto capitalised_after_preposition = [&] {
    return BeginsWithCapital(s.CurrentToken) && !s.PreviousPendingWord.empty() &&
           CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
           s.PendingWord.empty();
  };
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return capitalised_after_preposition() && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act1109 = Rule(s, kProc, 1109, [&] { return capitalised_after_preposition(); })) {
    return FinishMatchedWith(s, u"01");
  }
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && TokenIsHeadword(s) && s.VerbForm == 0 &&
      s.PendingWord.empty()) {
    if (const RuleScope acts1110(s);
        acts1110.When(Rule(s, kProc, 1110, [&] { return s.genitive(-2) > 0; }) ||
                      Rule(s, kProc, 111002, [&] { return Contains(s.slot(-2), u"to have "); }))) {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        const std::u16string token = s.token(0);
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && !token.empty() &&
               IsEntryOf(u" a ä ", Right(token, 1)) && EndsWith(s.token(-2), u"n");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u" " + s.PendingWord + u" the " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0 && HasNoLowerCase(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1114 = Rule(s, kProc, 1114, [&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkNumeral; }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act1115 = Rule(s, kProc, 1115, [&] { return InWordList(s.NumberWords, Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act1116 = Rule(s, kProc, 1116, [&] {
        return LowerIs(Cur(s), u"impact on") && LowerIs(s.token(0), u"vaikuttaa") &&
               s.token(1) != u" ";
      })) {
    ReadAsThirdPersonVerb(s, u"seem");
  }
  if (auto act1117 = Rule(s, kProc, 1117,
           [&] { return CodesEnd(s, u"05") && s.PluralFlag == 0 && s.mark(-2) == kMarkNumeral; }))
    s.PluralFlag = 1;
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && (s.mark(-4, 4) == u"prNu" || s.mark(-4, 4) == u"pr  ");
      })) {
    // The numeral group goes in front of the prepositional phrase before it.
    // The joined slot keeps the phrase's noun code, so the word ends with
    // one code per finished word.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + s.slot(-1) + Cur(s));
    s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    SetMarkAt(s, s.TargetIndex, u"    ");
    return true;
  }
  if (auto act1119 = Rule(s, kProc, 1119, [&] {
        return (StartsWith(Cur(s), u"is ") || StartsWith(Cur(s), u"are ")) &&
               LastLettersIn(u" aan ään ", s.token(0), 3) && EndsWith(s.token(2), u"ksi");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"will be "));
    SetCur(s, ReplaceWholeWords(Cur(s), u"are ", u"will be "));
  }
  return false;
}

bool Link12QuantityWordRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    if (LowerIs(s.slot(-2), u"some")) s.setSlot(-2, u"some of");
    if (LowerIs(s.slot(-2), u"part")) s.setSlot(-2, u"part of");
  }
  if (auto act1202 = Rule(s, kProc, 1202, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsEntryOf(u" hundred thousand million billion ", Cur(s)) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act1203 = Rule(s, kProc, 1203, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 && s.slot(-2) == u"well";
      })) {
    s.setSlot(-2, u"");
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"to be really "));
  }
  if (auto act1204 = Rule(s, kProc, 1204, [&] {
        return s.TargetIndex > 2 && s.CurrentClass > kClassName && EndsWith(s.slot(-2), u" of") &&
               s.CurrentClass != kClassModifier;
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" of", u""));
  if (auto act1205 = Rule(s, kProc, 1205, [&] {
        return s.TargetIndex > 2 && !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               TokenIsHeadword(s) && s.slot(-2) == u"would like";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1206 = Rule(s, kProc, 1206,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    if (s.slot(-4) == u"do not") s.setSlot(-4, u"have not");
    if (s.slot(-4) == u"does not") s.setSlot(-4, u"has not");
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.PreviousClass) &&
               s.CurrentClass == kClassAdposition;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1208 = Rule(s, kProc, 1208, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               !CodesEnd(s, u"0301") && s.genitive(-2) > 0;
      })) {
    // "the president's new": the merged phrase is coded as the modifier.
    s.setSlot(-2, s.slot(-2) + u"'s " + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act1209 = Rule(s, kProc, 1209, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 4 && IsNounClass(s.CurrentClass);
      })) {
    if (s.token(-3) == u"- " && s.token(-2) == u"ja") {
      FoldWithSeparator(s);
      DropLastCode(s);
    }
    if (s.genitive(2) > 0) {
      s.setGenitive(2, 0);
      s.setGenitive(0, 1);
    }
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return s.token(1) == u"- " && s.token(2) == u"ja" && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0;
      })) {
    TakeNextSourceWordAs(s, u" and");
    return FinishWith(s, u"01");
  }
  if (auto act1211 = Rule(s, kProc, 1211, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PendingWord.empty() && s.token(-3) == u"- ";
      })) {
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1212 = Rule(s, kProc, 1212, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(-1) == u" -";
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (auto act1213 = Rule(s, kProc, 1213, [&] {
        return CodesEnd(s, u"9505") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-1) == u", ";
      }))
    SetCodeRel(s, -4, u"8888");
  if (auto act1214 = Rule(s, kProc, 1214, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && TokenIsHeadword(s) &&
               s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, s.slot(-2) + u"'s");
    return FinishWith(s, u"01");
  }
  if (auto act1215 = Rule(s, kProc, 1215, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && EndsWith(s.Headword, u"minen") &&
               s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1216 = Rule(s, kProc, 1216, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1217 = Rule(s, kProc, 1217, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && TokenIsHeadword(s) &&
               s.PreviousPluralFlag > 0 && s.VerbForm == 0 && s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act1218 = Rule(s, kProc, 1218, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && TokenIsHeadword(s) &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  return false;
}

}  // namespace kelvor::fien
