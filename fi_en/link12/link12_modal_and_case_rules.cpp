// Link 12's fifth to seventh runs: fixed phrases, approximations, verbs after
// modals and subjects, genitive and number merges, case prepositions,
// postposition phrases, tracked possessives, ages and subject pronouns.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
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

// The possessive a slot begins with becomes the tracked possessive.
constexpr TextPairRow kTrackedStarts[] = {
    {712, u"its ", u"its"},
    {713, u"his ", u"his"},
    {714, u"her ", u"her"},
    {715, u"their ", u"their"},
};

// "A and B": slot -4, the conjunction in slot -2 and the current word run
// together into slot -4, which becomes the current word without a code.
void Link12JoinCoordination(State& s) {
  MatchCapitalisationAndPlural(s);
  s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
}

}  // namespace

bool Link12ModalInfinitiveRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return Cur(s) == u"that follows"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act602 = Rule(s, kProc, 602, [&] { return Cur(s) == u"is in spite of that"; })) {
    AppendCode(s, kCodeAbsorbed);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] { return Cur(s) == u"is functioned" && s.token(1) != u" "; }))
    SetCur(s, u"will proceed");
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return InWordList(s.NumberWords, Cur(s)) && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty();
      }))
    s.CurrentClass = kClassModifier;
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return IsEntryOf(u" over under about almost nearly different ", Cur(s)) &&
               s.token(1) == u" " && EndsInDigit(s.token(2));
      })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act606 = Rule(s, kProc, 606,
           [&] { return s.TargetIndex > 2 && Cur(s) == u"left" && s.genitive(-2) > 0; })) {
    SetCur(s, u"giant");
    s.CurrentClass = kClassNoun;
    s.VerbForm = 0;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return s.TargetIndex > 2 && IsEntryOf(u" sound noise voice ", Cur(s)) &&
               StartsWith(s.token(0), u"ään") &&
               (TokenNumber(s, -2) > 0 || InWordList(s.NumberWords, s.slot(-2)));
      })) {
    SetCur(s, u"vote");
    s.PluralFlag = 1;
    s.LastLookupClass = kClassNoun;
    s.Headword = u"ääni";
  }
  const auto plain_verb = [&] {
    return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
           s.PendingWord.empty();
  };
  if (auto act608 = Rule(s, kProc, 608, [&] { return plain_verb() && s.slot(-2) == u"does not consider"; })) {
    s.setSlot(-2, u"should not");
    return FinishWith(s, u"03");
  }
  if (auto act60802 = Rule(s, kProc, 60802, [&] {
        const std::u16string before = s.slot(-2);
        return plain_verb() && (EndsWith(before, u"could") || EndsWith(before, u"would") ||
                                EndsWith(before, u"should"));
      })) {
    return FinishWith(s, u"03");
  }
  const auto base_verb = [&] {
    return s.TargetIndex > 2 && !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
           TokenIsHeadword(s) && s.VerbForm == 0 && s.PendingWord.empty() && s.PluralFlag == 0;
  };
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return base_verb() && CodesEnd(s, u"88") && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act60902 = Rule(s, kProc, 60902, [&] {
        return base_verb() && CodesEnd(s, u"88") && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag == 0;
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act60903 = Rule(s, kProc, 60903, [&] { return base_verb() && CodesEnd(s, u"95"); })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act60904 = Rule(s, kProc, 60904, [&] { return base_verb() && s.slot(-1) != u" "; })) {
    return FinishWith(s, u"03");
  }
  if (auto act60905 = Rule(s, kProc, 60905, [&] { return base_verb() && s.token(-2) == u"saattaa"; })) {
    s.setSlot(-2, u"could");
    return FinishWith(s, u"03");
  }
  if (auto act60906 = Rule(s, kProc, 60906, [&] {
        return base_verb() && (s.token(-2) == u"tulisi" ||
                               (s.PreviousClass == kClassVerb && s.PreviousVerbForm == 2));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    // The genitive house before roof: "roof of the house".
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, Cur(s) + u" of the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.PendingWord.empty() && s.token(-3) == u"- ";
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.slot(-2)) && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return CodesEnd(s, u"05") && InWordList(s.NumberWords, Cur(s)) &&
               NumericValue(s.slot(-2)) > 0;
      })) {
    // "20" and "thousand": one number, with the genitive of the number word.
    FoldWithSeparator(s);
    s.setGenitive(0, s.genitive(2));
    s.setGenitive(2, 0);
    DropLastCode(s);
    if (!s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      SetMarkRel(s, 0, kMarkPreposition);
      AppendCode(s, u"05");
      return true;
    }
  }
  if (auto act616 = Rule(s, kProc, 616, [&] { return CodesEnd(s, u"95") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) != kMarkPastParticiple &&
               Contains(s.slot(-2), u" ");
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    SetCur(s, article + u" " + Cur(s));
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"05") && s.PreviousPluralFlag > 0 && EndsInDigit(Cur(s)) &&
               s.PendingWord.empty() && s.genitive(-2) > 0;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"action" && s.token(0) == u"toimi" &&
               s.genitive(-2) == 0;
      })) {
    ReadAsPastVerb(s, u"function");
  }
  return false;
}

bool Link12CasePrepositionRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.TargetIndex > 2 && s.PreviousClass == kClassNoun && FindCode(s, u"95") == 0 &&
               !HasNegationCode(s) && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" nut nyt ", s.CurrentToken, 3);
      })) {
    const std::u16string auxiliary = s.PreviousPluralFlag == 0 ? u"has" : u"have";
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    SetCur(s, auxiliary + u" " + Cur(s));
    return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] { return EndsWith(Cur(s), u"we can") && s.sentenceIsQuestion(); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"we can", u"can we"));
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.VerbForm == 0 && Contains(s.slot(-2), u"'s ");
      }))
    s.PluralFlag = 1;
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord != s.PreviousPendingWord && IsCasePreposition(s, s.PendingWord) &&
               s.mark(-2) != kMarkGenitive;
      })) {
    // "in" + "house" gives "in the house"; a name or a month takes no "the".
    MatchCapitalisationAndPlural(s);
    if (InWordList(s.MonthWords, Cur(s))) SetCur(s, UpperFirst(Cur(s)));
    const std::u16string joint = NotUpperStart(Cur(s)) ? u" the " : u" ";
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"function" && s.token(0) == u"toimia" &&
               s.genitive(-2) > 0;
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(-1) == u" -";
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (const RuleScope acts708(s);
      acts708.When(Rule(s, kProc, 708,
                        [&] {
                          return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") &&
                                 s.token(1) != u" " && s.mark(-2) == kMarkGenitive;
                        }) ||
                   Rule(s, kProc, 709, [&] {
                     return CodesEnd(s, u"01") && StartsWith(Cur(s), u"by ") && s.token(1) != u" ";
                   }))) {
    s.setSlot(-2, Cur(s) + u" the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act710 = Rule(s, kProc, 710,
           [&] { return Contains(Cur(s), u" its ") && s.TrackedPossessive != u"its"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" its ", u" " + s.TrackedPossessive + u" "));
  if (auto act711 = Rule(s, kProc, 711, [&] { return StartsWith(Cur(s), u"its "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"its ", s.TrackedPossessive + u" "));
  RunRuleRows(
      s, kProc, kTrackedStarts, [&](const TextPairRow& t) { return StartsWith(Cur(s), t.looks_for); },
      [&](const TextPairRow& t) { s.TrackedPossessive = std::u16string(t.writes); });
  if (auto act716 = Rule(s, kProc, 716, [&] { return Cur(s) == u"impact on" && s.token(1) != u" "; }))
    SetCur(s, u"impact");
  if (const RuleScope acts717(s); acts717.When(Rule(s, kProc, 717,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             s.CurrentClass > kClassName &&
                                                             s.PreviousPendingWord.empty();
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts718(s); acts718.When(Rule(s, kProc, 718,
                                                    [&] {
                                                      return CodesEnd(s, u"01950301") &&
                                                             s.PreviousPendingWord.empty() &&
                                                             s.CurrentClass > kClassName;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act719 = Rule(s, kProc, 719, [&] { return EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"hear" && s.CurrentToken == u"kuulunut" &&
               !s.PreviousPendingWord.empty();
      })) {
    ReadAsPerfectParticiple(s, u"belong");
  }
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"behind" && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"behind the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsInDigit(s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act723 = Rule(s, kProc, 723,
           [&] { return Cur(s) == u"year" && s.genitive(0) > 0 && TokenNumber(s, 2) > 0; })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    s.CurrentClass = kClassModifier;
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"rise" && s.CurrentToken == u"nousua" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  return false;
}

bool Link12AgeAndPronounRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        const long n = Find(s.PendingWord, u" ");
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && n > 0 &&
               Left(s.slot(-2), n) == Left(s.PendingWord, n) && Contains(s.slot(-2), u" the ");
      })) {
    const long n = Find(s.PendingWord, u" ");
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" the ", u" " + Mid(s.PendingWord, n + 1) + u" "));
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.PendingWord == u"would be" && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, s.PendingWord + u" ", u"03");
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.token(2) == u"ja" && s.genitive(0) == 0 && s.mark(-4, 4) == u"prNu";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.CurrentToken == s.Headword && !HasNegationCode(s) &&
               BeginsWithCapital(s.token(-2));
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && LowerTokenIsHeadword(s) &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               !LastLettersIn(u" lla llä ", s.token(0), 3) && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PreviousPendingWord != s.PendingWord;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return s.TargetIndex > 2 && EndsWith(Cur(s), u"-year-old") &&
               LowerIn(u" almost over under nearly different ", s.slot(-2));
      })) {
    // "almost" + "40-year-old": "aged almost 40".
    const std::u16string age = Left(Cur(s), Len(Cur(s)) - 9);
    s.setSlot(-2, u"aged " + LowerKeepingNames(s, s.slot(-2)) + u" " + age);
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               LowerIn(u" almost over under nearly too different ", s.slot(-2));
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string joint = BeginsWithCapital(s.slot(-2)) ? u" " : u" the ";
    s.setSlot(-2, Cur(s) + joint + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-1) == u" " && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" ";
      }))
    SetCur(s, u"the " + Cur(s));
  if (auto act812 = Rule(s, kProc, 812, [&] { return CodesEnd(s, u"05") && EndsWith(Cur(s), u"-old"); })) {
    FoldWithSeparator(s);
    s.setGenitive(0, s.genitive(2));
    DropLastCode(s);
    s.CurrentClass = kClassNoun;
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"is being held";
      }))
    s.setSlot(-2, u"is thought to be");
  const auto subject_pronoun = [&](int verb_form) {
    return !CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm == verb_form &&
           IsEntryOf(u" i you we they he she it ", s.PendingWord);
  };
  if (auto act814 = Rule(s, kProc, 814, [&] { return subject_pronoun(0); })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act815 = Rule(s, kProc, 815, [&] { return subject_pronoun(1); })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, s.PendingWord + u" ", u"03");
  }
  if (const RuleScope acts816(s);
      acts816.When(Rule(s, kProc, 816,
                        [&] {
                          return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && IsEntryOf(u" and or ", s.slot(-2)) &&
                                 s.mark(-4) != kMarkPreposition;
                        }) ||
                   Rule(s, kProc, 817, [&] {
                     return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
                            s.PendingWord.empty() && IsEntryOf(u" and or ", s.slot(-2)) &&
                            s.mark(-4) != kMarkPreposition;
                   })))
    Link12JoinCoordination(s);
  return false;
}

}  // namespace kelvor::fien
