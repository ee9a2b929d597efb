// Genitive openings, passives and verb forms in link 13: a sentence that
// opens with a genitive is rebuilt, coordinated and genitive phrases join,
// "was", "were", "is" and "are" agree with their subject, the Finnish past
// passive in -iin becomes the English passive, verbs get their past,
// participle, infinitive and third-person forms, and the negation and
// participle sub-rules run.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/link13/link13_sub_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

bool CodeWithMark(State& s, std::u16string_view code, std::u16string_view mark) {
  AppendCode(s, code);
  SetMarkRel(s, 0, mark);
  return true;
}

// A Finnish past passive in -iin translated "was ...".
bool PastPassive(const State& s) {
  return StartsWith(Cur(s), u"was ") && EndsWith(s.token(0), u"iin") && s.CurrentClass > kClassFormReading7;
}

bool VaParticiple(const State& s) { return LastLettersIn(u" van vän ", s.token(0), 3); }

}  // namespace

bool Link13GenitiveOpeningRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return CodeWithMark(s, u"03", kMarkPastTense);
  }
  const auto genitive_opening = [&](std::u16string_view codes) {
    return s.CodeString == codes && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
           s.PendingWord.empty();
  };
  if (const RuleScope acts502(s);
      acts502.When(Rule(s, kProc, 502, [&] { return genitive_opening(u"8801"); }) &&
                   RunTested(s, RestructureGenitiveOpening)))
    return true;
  if (const RuleScope acts503(s);
      acts503.When(Rule(s, kProc, 503, [&] { return genitive_opening(u"880105"); }) &&
                   RunTested(s, RestructureGenitiveOpening)))
    return true;
  if (auto act504 = Rule(s, kProc, 504, [&] { return Cur(s) == u"autumn" && s.token(1) == u"- "; }))
    SetCur(s, u"September");
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return Contains(Cur(s), u" its ") && s.TrackedPossessive == u"their";
      }))
    SetCur(s, ReplaceAll(Cur(s), u" its ", u" their "));
  if (auto act506 = Rule(s, kProc, 506, [&] { return IsEntryOf(u" olivat ovat ", s.token(0)); }))
    s.TrackedPossessive = u"their";
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.TargetIndex > 4 && IsNounClass(s.CurrentClass) &&
               s.code(-4) + s.code(-2) == u"0188" && IsEntryOf(u" and or ", s.slot(-2)) &&
               s.token(-3) == u"- ";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + JoinedWithPrevious(s));
    const int genitive = s.genitive(0);
    s.TargetIndex -= 4;
    s.CodeString.resize(s.CodeString.size() - 4);
    s.setGenitive(0, genitive);
    s.setGenitive(4, 0);
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return s.TargetIndex > 2 && StartsWith(s.slot(-2), u"have ") &&
               LastLettersIn(u" aan ään ", s.token(-2), 3) && s.PreviousClass != kClassPhrase;
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"have ", u"are "));
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) &&
               HasBlank(s.slot(-2)) && IsEntryOf(u" a an the ", FirstWord(s.slot(-2)));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && s.slot(-3) != u" ";
      })) {
    const std::u16string suffix = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
    FoldIntoPrevious(s, s.slot(-2) + suffix + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) && s.slot(-2) == u"over";
      })) {
    FoldIntoPrevious(s, u" over " + Cur(s));
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"to" && s.PreviousPendingWord == u"from";
      })) {
    return FinishMatchedFoldedAfter(s, u" to ");
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && VaParticiple(s) &&
               !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    return CodeWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return s.CodeString == u"0105" && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"  va";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.CodeString = u"88";
    SetMarkAt(s, 1, u"    ");
    s.TargetIndex = 1;
    return true;
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"92") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to be ", u""));
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act516 = Rule(s, kProc, 516, [&] { return s.TargetIndex > 2 && PastPassive(s); })) {
    if (s.PreviousPluralFlag > 0) SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
    s.CurrentClass = kClassVerb;
    return CodeWithMark(s, u"03", kMarkPastParticiple);
  }
  if (auto act517 = Rule(s, kProc, 517,
           [&] { return StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return PastPassive(s); })) {
    s.CurrentClass = kClassVerb;
    return CodeWithMark(s, u"03", kMarkPastParticiple);
  }
  if (auto act519 = Rule(s, kProc, 519,
           [&] { return s.CurrentClass == kClassVerb && s.token(2) == u"ne"; })) {
    SetCur(s, Cur(s) + u" them");
    s.SourceIndex += 2;
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"was" && EndsWith(s.slot(-2), u"old");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" was were ", s.PendingWord);
      })) {
    if (InRange([&] { return s.TargetIndex > 2 && s.mark(-2) == kMarkNumeral; }))
      s.PendingWord = u"were";
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return CodeWithMark(s, u"03", kMarkPastParticiple);
  }
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return s.genitive(0) == 0 && SameLower(Cur(s), s.token(0)) &&
               IsNounClass(s.CurrentClass) && BeginsLower(s.token(2));
      })) {
    MatchCapitalisationAndPlural(s);
    if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" the " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.Headword == s.token(0) &&
               (EndsWith(s.slot(-2), u"has") || EndsWith(s.slot(-2), u"have") ||
                EndsWith(s.slot(-2), u"had"));
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  return false;
}

bool Link13VerbFormRules(State& s) {
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.slot(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-1) != u" ";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(s.NumberWords, Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act528 = Rule(s, kProc, 528, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               Contains(s.slot(-2), u"'s");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !EndsWith(s.token(0), u"n");
      })) {
    s.setSlot(-2, Trim(s.slot(-2)));
    if (InRange([&] { return s.genitive(-2) > 0 && BeginsWithCapital(s.slot(-2)); }))
      SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.genitive(-2) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
    s.CurrentClass = kClassModifier;
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               EndsWith(s.Headword, u"minen") && s.slot(-2) == u"hold";
      }))
    s.setSlot(-2, u"consider");
  if (auto act532 = Rule(s, kProc, 532, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               EndsWith(s.CurrentToken, u"iin") && s.VerbForm == 2 && !s.PendingWord.empty();
      })) {
    s.PendingWord = s.PreviousPluralFlag > 0 ? u"were" : u"was";
    if (InRange([&] { return EndsWith(s.slot(-2), u"old"); })) s.PendingWord = u"was";
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, s.PendingWord + u" ", u"03");
  }
  if (const RuleScope acts533(s); acts533.When(
          Rule(s, kProc, 533,
               [&] { return FindCode(s, kCodeNegation) > 0 && s.CurrentClass == kClassVerb; }) &&
          RunTested(s, CompleteNegatedVerb)))
    return true;
  if (auto act534 = Rule(s, kProc, 534, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" is ", u" has "));
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" are ", u" have "));
  }
  if (const RuleScope acts535(s); acts535.When(Rule(s, kProc, 535,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty() &&
                                                             s.mark(-2) == kMarkPastParticiple;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" have");
      }))
    s.VerbForm = 2;
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return s.TargetIndex > 2 && s.token(0) == u"kohtaa" &&
               BeginsWithPositiveNumber(s.token(-2));
      })) {
    ReadAsPluralNoun(s, u"point");
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return s.CurrentClass == kClassVerb && FindCode(s, kCodeNegation) == 0 &&
               EndsWith(s.PendingWord, u"would");
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    ConjugateEnglishVerb(s);
    s.setSlot(-2, u"has not");
    SetCodeRel(s, -2, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act540 = Rule(s, kProc, 540, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier &&
               LastLettersIn(u" vista vistä ", s.token(0), 5) && s.PendingWord == u"from";
      }))
    s.PendingWord.clear();
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && Contains(s.slot(-2), u"'s") &&
               s.PreviousClass == kClassNoun && s.PreviousPluralFlag == 0;
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act542 = Rule(s, kProc, 542, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"many" && s.mark(-2) == kNoMark;
      })) {
    s.PluralFlag = 1;
    SetMarkRel(s, -2, kMarkNumeral);
  }
  // The translation and the separator before it drop out: the next word
  // takes their slots.
  if (auto act543 = Rule(s, kProc, 543, [&] {
        return Cur(s) == u"to the being" && EndsWith(s.token(2), u"lle");
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act544 = Rule(s, kProc, 544, [&] {
        return LowerIs(Left(Cur(s), 4), u"did ") && Find(Cur(s), u" ", 5) == 0;
      })) {
    s.HeldVerb = Mid(Cur(s), 5);
    SetCur(s, u"did");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act545 = Rule(s, kProc, 545, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"moment" && s.token(1) != u" ";
      })) {
    SetCur(s, u"just a minute");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act546 = Rule(s, kProc, 546, [&] { return s.token(0) == u"sateet" && Cur(s) == u"rain"; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  return false;
}

}  // namespace kelvor::fien
