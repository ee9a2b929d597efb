// The closing rules of link 10: words translated by their neighbours,
// genitives and nouns merged into an earlier slot, number phrases, question
// auxiliaries and perfects, participle clauses, and last the progressive of
// a verb after a noun. A word none of them finishes goes on to link 11.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// Word senses by neighbours, coordinations with a hyphen, number phrases;
// true when a rule ended the word.
bool Link10NeighbourSenseRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"function" && s.token(0) == u"toimia";
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      }))
    s.PluralFlag = 1;
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               LowerIs(s.slotAt(1), u"do");
      }))
    s.setSlot(-2, u"does");
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return s.CurrentClass == kClassModifier && s.token(1) == u"- " && s.token(2) == u"ja";
      })) {
    if (Cur(s) == u"outside") SetCur(s, u"foreign");
    SetCur(s, Cur(s) + u" and");
    s.SourceIndex += 2;
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return Cur(s) == u"space" && s.Headword == u"tila" && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0;
      }))
    SetCur(s, u"condition");
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-3) == u"- ";
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    MatchCapitalisationAndPlural(s);
    s.TargetIndex -= 2;
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing");
      })) {
    if (InRange([&] { return s.genitive(-2) == 0; })) s.CurrentClass = kClassPhrase;
    if (InStarList(u"*when waiting*when queing*when running*when searching*", Cur(s)) &&
        s.CurrentClass == kClassAdposition)
      SetCur(s, Cur(s) + u" for");
  }
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"after" && s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, u"after " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.TargetIndex > 2 && IsEntryOf(u" my your our their his her its ", s.PendingWord) &&
               s.genitive(-2) == 0;
      }))
    SetMarkRel(s, 0, kMarkPreposition);
  if (auto act710 = Rule(s, kProc, 710, [&] { return Cur(s) == u"driven by"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act711 = Rule(s, kProc, 711, [&] { return EndsInDigit(s.token(0)) && s.token(2) == u"lasta"; })) {
    SetCur(s, Cur(s) + u" children");
    s.SourceIndex += 2;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] { return s.token(2) == u"oleviin"; })) s.SourceIndex += 2;
  if (auto act713 = Rule(s, kProc, 713, [&] { return Cur(s) == u"it" && s.token(0) == u"SE"; })) {
    SetCur(s, u"Finnish record");
    s.CurrentClass = kClassNoun;
  }
  if (auto act714 = Rule(s, kProc, 714, [&] { return CodesEnd(s, u"29") && !s.HeldPhraseVerb.empty(); })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return CodesEnd(s, u"03") && s.PreviousPendingWord.empty() && s.PreviousVerbForm < 2 &&
               s.CurrentClass == kClassModifier && EndsWith(s.token(0), u"sti");
      })) {
    FoldIntoPrevious(s, Cur(s) + s.slot(-1) + s.slot(-2));
    return true;
  }
  if (auto act716 = Rule(s, kProc, 716, [&] { return Contains(Cur(s), u" person "); }))
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty() && MarkIs(s, -2, kMarkPreposition);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    s.setSlot(-2, u"has not been");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" was were ", s.slot(-2));
      }))
    s.setSlot(-2, u"had");
  return false;
}

// Genitives and nouns merged into earlier slots, comparatives, numbers.
bool Link10NounMergeRules(State& s) {
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    return FinishMatchedPrefixedWithMark(s, u"the ", u"01", kMarkGenitive);
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               MarkIs(s, -2, kMarkGenitive) && s.slot(-1) != u" ";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return CodesEnd(s, u"0105") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && MarksAre(s, -4, u"pr  ");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return CodesEnd(s, u"0105") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
    if (InRange([&] { return MarkIs(s, -2, kMarkPreposition); })) {
      s.setSlot(-2, Cur(s) + u" " + s.slot(-2));
      s.TargetIndex -= 2;
      DropLastCode(s);
      AppendCode(s, kCodeAbsorbed);
      SetMarkRel(s, 0, kNoMark);
      return true;
    }
  }
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.CurrentClass == kClassModifier &&
               s.genitive(0) == 0;
      })) {
    AppendCode(s, u"05");
    if (ValueOf(Cur(s)) > 0) SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  // Marks a code at the current word's own position, which lies past the end
  // of the codes while the word is unfinished: it changes nothing.
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && ValueOf(Cur(s)) == 0 &&
               s.PreviousPluralFlag > 0;
      }))
    SetCodeRel(s, 0, kCodeAbsorbed);
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               MarkIs(s, -2, kMarkNumeral);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u"  " + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"05") && EndsWith(s.Headword, u"mpi") &&
               s.CurrentClass == kClassModifier && s.genitive(0) == 0 && s.PendingWord.empty() &&
               MarkIs(s, -2, kNoMark);
      })) {
    FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act729 = Rule(s, kProc, 729, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  return false;
}

// Perfects, questions, participle clauses, months and objects.
bool Link10QuestionAndPerfectRules(State& s, Link10Locals& v) {
  v.FoundPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return v.FoundPosition == 0 && CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, u"been " + Mid(Cur(s), 4));
    if (s.slot(-2) == u"is") s.setSlot(-2, u"has");
    if (s.slot(-2) == u"are") s.setSlot(-2, u"have");
    return FinishAsPastParticiple(s);
  }
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return s.CodeString == u"8801" && s.CurrentClass == kClassVerb && s.VerbForm < 2 &&
               s.PendingWord.empty() && s.sentenceIsQuestion() &&
               IsEntryOf(u" what where when why how which ", LowerCased(s.slotAt(1)));
      })) {
    v.AuxiliaryText = s.PreviousPluralFlag == 0 ? u"does the " : u"do the ";
    if (s.VerbForm == 1) v.AuxiliaryText = u"did the ";
    s.setSlot(-2, v.AuxiliaryText + s.slot(-2));
    return FinishWith(s, u"03");
  }
  // Never fires: the previous group codes every class-8 word first.
  if (auto act732 = Rule(s, kProc, 732, [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassPhrase; })) {
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  v.FoundPosition = FirstCodeSlot(s, u"95");
  if (auto act733 = Rule(s, kProc, 733, [&] { return v.FoundPosition > 0 && s.token(1) == u", "; }))
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && MarkIs(s, -2, kMarkGenitive);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return ValueOf(Cur(s)) > 0 && s.token(2) == u"ja" && s.PendingWord.empty() &&
               s.genitive(0) == 0 && EndsInDigit(s.token(4));
      })) {
    SetCur(s, Cur(s) + u" and " + s.token(4));
    s.SourceIndex += 4;
  }
  if (const RuleScope acts736(s); acts736.When(Rule(s, kProc, 736,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             MarksAre(s, -4, u"prpp");
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts737(s);
      acts737.When(Rule(s, kProc, 737,
                        [&] { return MarksAre(s, -4, u"g1pp") && EndsWith(s.slot(-2), u" by"); }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 4 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && IsEntryOf(u" ja tai ", s.token(-2)) && s.token(-3) == u"- ";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act739 = Rule(s, kProc, 739, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"must not";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act740 = Rule(s, kProc, 740, [&] {
        return s.token(0) == s.Headword && !Contains(Cur(s), u" ") && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb;
      })) {
    if (InRange([&] { return s.token(-2) == u"pitää" || s.token(-2) == u"saatetaan"; }))
      s.setSlot(-2, u"should");
  }
  // A verb such as "saa" translated "may" is no month.
  if (auto act741 = Rule(s, kProc, 741,
           [&] { return s.CurrentClass != kClassVerb && IsEntryOf(s.MonthWords, Cur(s)); })) {
    SetCur(s, UpperFirst(Cur(s)));
    if (InRange(
            [&] { return ValueOf(s.token(2)) > 0 && s.SourceIndex + 2 < s.SourceTokenCount; })) {
      SetCur(s, Cur(s) + u" " + s.token(2));
      s.SourceIndex += 2;
    }
  }
  if (auto act742 = Rule(s, kProc, 742, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.slot(-2) == u"it" && s.token(-2) == u"sitä";
      })) {
    return FinishWithPreviousAfter(s, u" it");
  }
  return false;
}

// Earlier codes absorbed, degrees, held verbs, and the progressive.
bool Link10AbsorbAndProgressiveRules(State& s, Link10Locals& v) {
  if (auto act743 = Rule(s, kProc, 743, [&] {
        return CodesEnd(s, u"8801") && !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) &&
               IsNounClass(s.CurrentClass) && StartsWith(s.slot(-4), u"is ") &&
               BeginsWithCapital(s.slot(-2)) && s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act744 = Rule(s, kProc, 744, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               NotUpperStart(s.token(0)) && MarkIs(s, -2, kNoMark);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act745 = Rule(s, kProc, 745, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"returns" && s.PreviousPluralFlag == 0 &&
               s.token(0) == u"palaa";
      }))
    SetCur(s, u"is burning");
  if (auto act746 = Rule(s, kProc, 746, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsInDigit(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act747 = Rule(s, kProc, 747, [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier; }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act748 = Rule(s, kProc, 748,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"degree" && s.PendingWord.empty(); })) {
    const int genitive = s.genitive(0);
    FoldIntoPrevious(s, s.slot(-2) + u" degrees");
    SetCodeRel(s, 0, u"01");
    s.setGenitive(0, genitive);
    return true;
  }
  if (auto act749 = Rule(s, kProc, 749, [&] {
        return !s.HeldPhraseVerb.empty() && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && LowerIs(s.slot(-2), u"does");
      }))
    s.setSlot(-2, u"do");
  if (auto act750 = Rule(s, kProc, 750, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" of " + s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act751 = Rule(s, kProc, 751, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               !MarkIs(s, -2, kMarkGenitive) && !MarkIs(s, -2, kMarkPreposition);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act752 = Rule(s, kProc, 752, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"permit" && s.PreviousPluralFlag == 0 &&
               s.token(0) == u"lupaa";
      })) {
    SetCur(s, u"is promising");
    return FinishWith(s, u"03");
  }
  if (auto act753 = Rule(s, kProc, 753, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               Contains(s.slot(-2), u" of the ");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act754 = Rule(s, kProc, 754, [&] {
        return CodesEnd(s, u"01") && s.token(0) == s.Headword && s.token(1) == u" " &&
               s.HeldVerb.empty() && FirstCodeSlot(s, kCodeNegation) == 0 &&
               s.CurrentClass == kClassVerb && s.token(-2) == s.PreviousHeadword;
      })) {
    v.AuxiliaryText = s.PreviousPluralFlag > 0 ? u"are " : u"is ";
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, v.AuxiliaryText + Cur(s));
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace

bool Link10ClosingRules(State& s, Link10Locals& v) {
  return Link10NeighbourSenseRules(s) || Link10NounMergeRules(s) ||
         Link10QuestionAndPerfectRules(s, v) || Link10AbsorbAndProgressiveRules(s, v);
}

}  // namespace kelvor::fien
