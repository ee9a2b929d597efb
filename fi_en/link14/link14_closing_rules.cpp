// The last rules of link 14: possessives before plural nouns, perfect and
// pluperfect auxiliaries, a held verb behind its object, genitives with a
// preposition, codes and marks of the previous slot repaired, a few word
// senses ("front", "sack", "-shaped", "in front of"), "for N years", an
// "is" split out of a translation, and participle patterns handed to the
// participle sub-list.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// The previous slot gives up its genitive: its code, mark and flag go.
void GiveUpPreviousGenitive(State& s) {
  AbsorbPrevious(s);
  SetMarkRel(s, -2, kNoMark);
  s.setGenitive(-2, 0);
}

bool PossessiveAndAuxiliaryRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801,
           [&] { return IsEntryOf(kPossessives, s.PendingWord) && s.PluralFlag > 0; })) {
    PluraliseEnglishNoun(s);
    return FinishAfterPendingWord(s, u"01");
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-2) == u"was";
      }))
    s.setSlot(-2, u"had");
  const int auxiliary = FirstCodeSlot(s, u"95");
  if (s.CurrentClass == kClassVerb && s.VerbForm > 1 && auxiliary > 0 && s.genitive(0) == 0 &&
      s.PendingWord.empty()) {
    if (auto act804 = Rule(s, kProc, 804, [&] { return s.slotAt(auxiliary) == u"is"; }))
      s.setSlotAt(auxiliary, u"has");
    if (auto act80402 = Rule(s, kProc, 80402, [&] { return s.VerbForm == 3; })) {
      ConjugateEnglishVerb(s);
      return FinishAsPastParticipleAfter(s, u"been ");
    }
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"former";
      }))
    s.setSlot(-2, u"even");
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    s.CodeString = u"01";
    return true;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return Cur(s) == u"near" && s.token(0) == u"lähellä" && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.PreviousClass);
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.HeldVerb.empty() &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (IsEntryOf(u" do does did ", LowerCased(s.slot(-2)))) SetCur(s, u"the " + Cur(s));
    return FinishWith(s, u"05");
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return IsNounClass(s.CurrentClass) && !s.HeldVerb.empty() && s.PendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && BeginsUpper(s.slot(-2)) &&
               NumericValue(Left(s.slot(-2), 1)) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  return false;
}

bool PreviousSlotRules(State& s) {
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"on" &&
               s.PreviousPendingWord == u"with" && s.slot(-1) != u" ";
      }))
    s.PreviousPendingWord = u"in";
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsUpper(s.token(0)) && s.mark(-2) == kMarkGenitive && BeginsLower(s.token(-2));
      }))
    GiveUpPreviousGenitive(s);
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PluralFlag > 0 && s.genitive(-2) > 0 && s.PreviousPluralFlag == 0;
      })) {
    GiveUpPreviousGenitive(s);
    if (auto act81302 = Rule(s, kProc, 81302, [&] { return !Contains(s.slot(-2), u" "); }))
      s.setSlot(-2, u"the " + s.slot(-2));
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return CodesEnd(s, u"01") && PlainNoun(s) && !s.PreviousPendingWord.empty() &&
               s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return CodesEnd(s, u"01") && PlainNoun(s) && s.genitive(-2) > 0 && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-1) != u" ";
      }))
    s.PluralFlag = 1;
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"i represent" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"front");
    s.setGenitive(0, 1);
    s.CurrentClass = kClassNoun;
  }
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing");
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act820 = Rule(s, kProc, 820, [&] { return Cur(s) == u"amount"; })) {
    s.CurrentClass = kClassNoun;
    return FinishWith(s, u"01");
  }
  if (auto act821 = Rule(s, kProc, 821, [&] { return Cur(s) == u"even" && EndsInDigit(s.token(2)); })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act822 = Rule(s, kProc, 822,
           [&] { return s.CurrentClass == kClassModifier && Contains(Cur(s), u"year"); }))
    s.CurrentClass = kClassNoun;
  return false;
}

bool ParticipleAndPerfectRules(State& s) {
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return s.PreviousPendingWord.empty() && s.CodeString == u"010301" &&
               s.CurrentClass > kClassName;
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return s.CodeString == u"0103" && PlainNoun(s) && s.mark(-4, 4) == u"g1pp" &&
               EndsWith(s.slot(-2), u" by");
      })) {
    if (RunTested(s, RewriteParticipleClause)) {
      if (InRange([&] { return s.token(1) == u" "; })) {
        s.setSeparator(u", ");
        SetCur(s, u"the " + Cur(s));
      }
      return true;
    }
  }
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return s.CodeString == u"0103" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"    " && StartsWith(s.slot(-2), u"is ") &&
               EndsWith(s.slot(-2), u"ing");
      }))
    AbsorbPrevious(s);
  if (auto act826 = Rule(s, kProc, 826,
           [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.token(1) != u" "; })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act827 = Rule(s, kProc, 827, [&] {
        return s.TargetIndex > 2 && Left(Cur(s), 6) == u"to be " &&
               s.PreviousPendingWord == u"to be";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    StripLeadingArticle(s, s.TargetIndex);
    FoldWithSeparator(s);
    return true;
  }
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return s.TargetIndex > 2 && !s.HeldVerb.empty() && s.CurrentClass > kClassName;
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
  }
  if (CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2) {
    if (auto act829 = Rule(s, kProc, 829, [&] { return s.slot(-2) == u"is"; })) s.setSlot(-2, u"has");
    if (auto act82902 = Rule(s, kProc, 82902, [&] { return s.slot(-2) == u"are"; })) s.setSlot(-2, u"have");
  }
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0 && BeginsUpper(s.token(-2));
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (const RuleScope acts831(s);
      acts831.When(Rule(s, kProc, 831,
                        [&] {
                          return CodesEnd(s, u"0195") && s.CurrentClass == kClassVerb &&
                                 s.VerbForm == 2 && StartsWith(Cur(s), u"have ");
                        }) ||
                   Rule(s, kProc, 832, [&] {
                     return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
                            s.PendingWord.empty() && s.genitive(0) == 0 && s.HeldVerb.empty() &&
                            FindCode(s, kCodeNegation) == 0;
                   }))) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  return false;
}

bool WordSenseRules(State& s) {
  if (auto act833 = Rule(s, kProc, 833, [&] { return EndsInDigit(Cur(s)) && s.token(2) == u"vuoteen"; })) {
    return FinishBetweenWords(s, u"for ", u" years", 2);
  }
  if (auto act834 = Rule(s, kProc, 834, [&] { return EndsWith(Cur(s), u" is"); })) {
    // The translation and a new slot for "is", each with its code.
    SetCur(s, ReplaceWholeWords(Cur(s), u" is", u""));
    s.TargetIndex += 1;
    SetCur(s, u" ");
    s.TargetIndex += 1;
    SetCur(s, u"is");
    return FinishWith(s, u"8895");
  }
  if (auto act835 = Rule(s, kProc, 835, [&] { return CodesEnd(s, u"01") && Cur(s) == u"to received"; })) {
    SetCur(s, u"received");
    return FinishAsPastParticiple(s);
  }
  if (auto act836 = Rule(s, kProc, 836, [&] { return Cur(s) == u"ahead" && s.CurrentClass == kClassAdposition; }))
    SetCur(s, u"in front of");
  if (auto act837 = Rule(s, kProc, 837, [&] { return Cur(s) == u"separate" && BeginsUpper(s.token(2)); }))
    SetCur(s, u"sack");
  if (auto act838 = Rule(s, kProc, 838,
           [&] { return IsNounClass(s.CurrentClass) && s.token(2) == u"muotoinen"; })) {
    SetCur(s, Cur(s) + u"-shaped");
    s.CurrentClass = kClassModifier;
    s.SourceIndex += 2;
  }
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return CodesEnd(s, u"01") && PlainNoun(s) && !s.PreviousPendingWord.empty() &&
               s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  return false;
}

}  // namespace

bool Link14ClosingRules(State& s, Link14Locals&) {
  return PossessiveAndAuxiliaryRules(s) || PreviousSlotRules(s) || ParticipleAndPerfectRules(s) ||
         WordSenseRules(s);
}

}  // namespace kelvor::fien
