// Link 10 rules for a waiting preposition or possessive placed in front of a
// capitalised word, a genitive or the noun phrase before it; noun phrases
// completed; participle clauses; perfects and passives from "is"/"are"/"was"
// before a past participle; "will" before a present verb after a
// sentence-initial noun.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// Pending prepositions placed, noun phrases completed, participle clauses.
bool Link10PendingWordRules(State& s, Link10Locals& v) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return Cur(s) == u"give" && s.token(4) == u"luvan"; })) {
    SetCur(s, u"give permission");
    s.setToken(4, u"");
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.slot(-2) == u"only";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               MarkIs(s, -2, kMarkNumeral);
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    s.setGenitive(-2, 1);
  }
  if (const RuleScope acts604(s);
      acts604.When(Rule(s, kProc, 604,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty() && s.PendingWord == s.PreviousPendingWord &&
                                 NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0));
                        }) ||
                   Rule(s, kProc, 605, [&] {
                     return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                            !s.PendingWord.empty() && BeginsWithCapital(s.CurrentToken) &&
                            MarkIs(s, -2, kMarkPreposition) && NotUpperStart(s.token(-2));
                   }))) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.CurrentToken) && MarkIs(s, -2, kMarkGenitive) &&
               BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", u"01");
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.HeldPhraseVerb.empty() && s.token(2) != u"on" && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishWith(s, u"01");
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.token(0), s.Headword) &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarkIs(s, -2, kMarkPreposition);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldInFront(s);
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (s.CurrentClass == kClassName) s.CurrentClass = kClassNoun;
    if (InRange([&] { return MarksAre(s, -4, u"prpp"); }) && RunTested(s, RewriteParticipleClause))
      return true;
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by") &&
               s.VerbForm == 0;
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act613 = Rule(s, kProc, 613,
           [&] { return s.TargetIndex > 2 && Cur(s) == u"around" && s.genitive(-2) == 0; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  v.FoundPosition = static_cast<int>(FirstBlank(Cur(s)));
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return s.CurrentClass == kClassOther && v.FoundPosition > 0 &&
               !StartsWith(Cur(s), u"to be ") && !StartsWith(Cur(s), u"to have ") &&
               IsCasePreposition(s, Left(Cur(s), v.FoundPosition - 1)) && !CodesEnd(s, u"01");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    if (s.genitive(0) > 0) SetMarkAt(s, 1, kMarkGenitive);
    s.CodeString = u"01";
    return true;
  }
  return false;
}

// Perfects, possessives agreeing with "her", numbers and joins.
bool Link10PerfectAndPossessiveRules(State& s, Link10Locals& v) {
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"95") && StartsWith(Cur(s), u"be ") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.PendingWord.empty();
      })) {
    ReplaceInSlot(s, 0, u"be ", u"");
    SetCodeRel(s, -2, kCodeAbsorbed);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"support" && s.CurrentToken == u"tukea" &&
               s.CurrentClass == kClassVerb && MarkIs(s, -2, kMarkGenitive);
      }))
    s.CurrentClass = kClassName;
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"when" && MarkIs(s, -2, kMarkGenitive);
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act619 = Rule(s, kProc, 619,
           [&] { return ValueOf(Cur(s)) > 0 && s.TargetIndex > 2 && s.slot(-2) == u"at"; })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.Headword, u"minen") &&
               LastLettersIn(u" mista mistä ", s.token(0), 5) && !s.PreviousPendingWord.empty();
      })) {
    FoldInFront(s);
    return true;
  }
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return FirstCodeSlot(s, kCodeNegation) == 0 && s.HeldPhraseVerb.empty() &&
               s.HeldVerb.empty() && Cur(s) == u"would be";
      })) {
    return FinishWith(s, kCodeWouldBe);
  }
  if (auto act622 = Rule(s, kProc, 622, [&] { return s.PendingWord == u"his" && s.TrackedPossessive == u"her"; }))
    s.PendingWord = u"her";
  for (const auto& [number, word] : {std::pair{623, u"its"}, std::pair{624, u"his"}}) {
    if (auto rule_act = Rule(s, kProc, number,
             [&, word = word] { return Cur(s) == word && s.TrackedPossessive == u"her"; }))
      SetCur(s, u"her");
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && s.slot(-2) == u"to be";
      }))
    s.setSlot(-2, u"");
  if (auto act626 = Rule(s, kProc, 626, [&] { return s.CurrentClass == kClassVerb && s.PendingWord == u"to"; })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act627 = Rule(s, kProc, 627, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.CurrentToken, u"iin") && s.PendingWord.empty();
      }))
    s.PendingWord = u"was";
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"action" && s.token(0) == u"toimi" &&
               s.genitive(-2) == 0;
      })) {
    ReadAsPastVerb(s, u"function");
  }
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && BeginsWithCapital(s.slot(-2)) && !Contains(s.slot(-2), u"'s");
      })) {
    return FinishMatchedFoldedWithSeparatorNoGenitive(s);
  }
  if (auto act630 = Rule(s, kProc, 630, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0 && MarkIs(s, -2, kMarkGenitive);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  v.FoundPosition = FirstCodeSlot(s, u"95");
  if (auto act631 = Rule(s, kProc, 631, [&] {
        return v.FoundPosition > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    const int p = v.FoundPosition;
    for (const auto& [be, have] : {std::pair{u"is", u"has"}, std::pair{u"are", u"have"}}) {
      if (s.slotAt(p) == be) {
        s.setSlotAt(p, have);
        if (s.token(2) == u"jo") {
          s.setSlotAt(p, s.slotAt(p) + u" already");
          s.setToken(2, u"");
        }
      }
    }
    if (IsEntryOf(u" was were ", s.slotAt(p))) s.setSlotAt(p, u"had");
    SetCodeAt(s, p, kCodeAbsorbed);
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  v.FoundPosition = FirstCodeSlot(s, kCodeWouldBe);
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return v.FoundPosition > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    s.setSlotAt(v.FoundPosition, ReplaceWholeWords(s.slotAt(v.FoundPosition), u" be", u" have"));
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && Contains(s.slot(-2), u"do not");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"do not", u"have not"));
  return false;
}

// Adpositions, genitive joins, participle codes, numerals, past tenses and
// the future.
bool Link10AdpositionAndFutureRules(State& s, Link10Locals& v) {
  if (auto act634 = Rule(s, kProc, 634,
           [&] { return CodesEnd(s, u"9888") && s.CurrentClass == kClassAdposition; })) {
    s.setSlot(-4, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-2));
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 4;
    return true;
  }
  if (auto act635 = Rule(s, kProc, 635, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    // The joined phrase is no genitive any more.
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act636 = Rule(s, kProc, 636, [&] {
        return FirstCodeSlot(s, kCodeNegation) == 0 && CodesEnd(s, u"01") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act637 = Rule(s, kProc, 637, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && NotUpperStart(s.slot(-2)) &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    if (StartsWith(s.slot(-2), u"the ")) {
      ReplaceInSlot(s, -2, u"the ", u"");
      ChooseArticleForSlot(s, s.TargetIndex - 2, v.SlotArticle);
      s.setSlot(-2, v.SlotArticle + u" " + s.slot(-2));
    }
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act638 = Rule(s, kProc, 638, [&] {
        return s.CodeString == u"0188" && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PreviousClass == kClassVerb && s.PreviousPluralFlag > 0 &&
               MarksAre(s, -4, u"pr  ") &&
               (StartsWith(s.slot(-2), u"is ") || StartsWith(s.slot(-2), u"are "));
      })) {
    SetMarkRel(s, -2, kMarkPastParticiple);
    SetCodeRel(s, -2, u"03");
  }
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.CurrentToken) && s.genitive(-2) > 0 && NotUpperStart(s.token(-2));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act640 = Rule(s, kProc, 640, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (EndsInDigit(Cur(s)) || IsEntryOf(s.NumberWords, Cur(s))) SetMarkRel(s, 0, kMarkNumeral);
    return FinishWith(s, u"05");
  }
  if (auto act641 = Rule(s, kProc, 641, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.slot(-1) == u" " && MarkIs(s, -2, kMarkGenitive);
      })) {
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  for (const auto& [number, ending] : {std::pair{642, u"oi"}, std::pair{643, u"öi"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, ending = ending] {
          return s.CurrentClass == kClassVerb && EndsWith(s.token(0), ending);
        }))
      s.VerbForm = 1;
  }
  v.FoundPosition = IsEntryOf(u" can could would should ", Cur(s)) ? 1 : 0;
  if (const RuleScope acts644(s); acts644.When(
          Rule(s, kProc, 644,
               [&] {
                 return v.FoundPosition == 0 && s.CodeString == u"01" &&
                        s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PluralFlag == 0 &&
                        s.PendingWord.empty() && LastLettersIn(u" vat vät ", s.token(0), 3);
               }) ||
          Rule(s, kProc, 645, [&] {
            return v.FoundPosition == 0 && s.CodeString == u"01" && s.CurrentClass == kClassVerb &&
                   s.VerbForm == 0 && s.PluralFlag == 0 && s.PreviousPluralFlag > 0 &&
                   s.PendingWord.empty() && s.Headword == s.token(0);
          }))) {
    SetCur(s, u"will " + Cur(s));
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace

bool Link10PendingAndFutureRules(State& s, Link10Locals& v) {
  return Link10PendingWordRules(s, v) || Link10PerfectAndPossessiveRules(s, v) ||
         Link10AdpositionAndFutureRules(s, v);
}

}  // namespace kelvor::fien
