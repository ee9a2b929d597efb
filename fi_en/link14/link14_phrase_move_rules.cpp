// Link 14: a prepositional phrase moved behind the noun phrase that follows
// it, genitive names before a noun with a case preposition, perfect and
// pluperfect auxiliaries, "were" after a plural, "do" questions opening a
// sentence, subject pronouns, numbers joined to their noun, the progressive
// for a sentence of a noun and a present verb, and genitive nouns before a
// postposition.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// A plain blank after the word becomes a comma: the phrase moved in front
// of it ends there.
void CommaAfter(State& s) {
  if (InRange([&] { return s.token(1) == u" "; })) s.setSeparator(u", ");
}

// The auxiliary of the progressive for a noun subject and a present verb.
std::u16string ProgressiveAuxiliary(State& s) {
  const std::u16string subject = Lower(s.slot(-2));
  bool plural = s.PreviousPluralFlag > 0 || GetMarkAt(s, 1) == kMarkNumeral ||
                EndsWith(subject, u"women") || EndsWith(subject, u"people");
  if (LastLettersIn(u" vat vät ", s.CurrentToken, 3)) {
    plural = true;
    s.PluralFlag = 1;
  }
  return plural ? u"are " : u"is ";
}

bool MoveAndAuxiliaryRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701,
           [&] { return CodesEnd(s, u"0105") && PlainNoun(s) && s.mark(-4, 4) == u"pr  "; })) {
    // The modifier and the noun go in front of the prepositional phrase; the
    // joined slot takes one code.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4));
    SetMarkRel(s, -4, u"    ");
    s.TargetIndex -= 4;
    DropLastCode(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    CommaAfter(s);
    return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && s.mark(-2) == kMarkGenitive &&
               BeginsUpper(s.slot(-2));
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2) {
    if (auto act703 = Rule(s, kProc, 703, [&] { return EndsWith(s.slot(-2), u" is"); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" is", u" has"));
    if (auto act70302 = Rule(s, kProc, 70302, [&] { return EndsWith(s.slot(-2), u" are"); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are", u" have"));
    if (auto act70303 = Rule(s, kProc, 70303, [&] { return EndsWith(s.slot(-2), u" am"); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" am", u" have"));
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               IsEntryOf(u" was were ", s.slot(-2));
      }))
    s.setSlot(-2, u"had");
  if (auto act705 = Rule(s, kProc, 705,
           [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Cur(s) == u"was"; }))
    SetCur(s, u"were");
  if (auto act706 = Rule(s, kProc, 706, [&] { return CodesEnd(s, u"02"); })) SetCodeRel(s, -2, u"01");
  if (const RuleScope acts707(s);
      acts707.When(Rule(s, kProc, 707, [&] { return s.CodeString == u"0103" && PlainNoun(s); }) ||
                   Rule(s, kProc, 708, [&] {
                     return CodesEnd(s, u"010301") && PlainNoun(s) && s.PreviousPendingWord.empty();
                   }))) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"01") && Left(Cur(s), 8) == u"to have " &&
               SameLower(s.PreviousHeadword, s.token(-2));
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have been", u""));
    AppendCode(s, u"01");
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && EndsWith(s.slot(-2), u" have");
      }))
    s.VerbForm = 2;
  if (s.TargetIndex == 3 && PlainNoun(s)) {
    if (auto act712 = Rule(s, kProc, 712, [&] { return s.slot(-2) == u"do" && s.PluralFlag == 0; }))
      s.setSlot(-2, u"Does the");
    if (auto act71202 = Rule(s, kProc, 71202, [&] { return s.slot(-2) == u"do" && s.PluralFlag > 0; }))
      s.setSlot(-2, u"Do the");
  }
  if (auto act713 = Rule(s, kProc, 713, [&] { return StartsWith(Cur(s), u"to have "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

bool SubjectAndGenitiveRules(State& s) {
  if (auto act714 = Rule(s, kProc, 714, [&] { return Cur(s) == u"year" && s.CurrentClass == kClassPhrase; }))
    s.CurrentClass = kClassNoun;
  if (auto act715 = Rule(s, kProc, 715, [&] { return EndsWith(Cur(s), u"man") && s.PluralFlag == 0; }))
    s.TrackedPossessive = u"his";
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return IsEntryOf(u" i you we they he she it ", Cur(s)) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act717 = Rule(s, kProc, 717,
           [&] { return s.CurrentClass == kClassSubjectPronoun && s.TargetIndex == 1; })) {
    s.CodeString = u"29";
    return true;
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex == 1 && LowerIs(s.token(0), Cur(s)) &&
               BeginsUpper(s.token(2));
      })) {
    CompleteNounPhrase(s);
    if (InRange([&] { return s.token(1) == u", " && TokenNumber(s, 2) > 0; })) {
      SetCur(s, Cur(s) + u" " + s.token(2));
      s.SourceIndex += 2;
    }
  }
  if (const RuleScope acts719(s); acts719.When(
          Rule(s, kProc, 719,
               [&] {
                 return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) > 0 &&
                        s.PluralFlag > 0 && s.genitive(-2) == 0;
               }) ||
          Rule(s, kProc, 720, [&] {
            return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && BeginsUpper(s.token(0));
          }))) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndsInDigit(s.slot(-2));
      }))
    MergeWithSeparator(s);
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsUpper(s.token(0)) && s.mark(-2) == kMarkGenitive;
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  return false;
}

bool ProgressiveAndPrepositionRules(State& s) {
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.HeldVerb.empty() && s.VerbForm == 0;
      })) {
    if (s.TrackedPossessive != u"her") s.TrackedPossessive = u"his";
    if (LowerIs(s.slot(-2), u"people")) s.PreviousPluralFlag = 1;
    if (Contains(u"aaää", Right(s.token(0), 2)) && Len(s.token(0)) >= 2) s.PluralFlag = 1;
    const std::u16string auxiliary = ProgressiveAuxiliary(s);
    if (s.PreviousPluralFlag > 0 || s.PluralFlag > 0) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      SetCur(s, auxiliary + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.token(0), u"misen") && s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"more" && s.token(0) == u"lisää" &&
               BeginsUpper(s.slot(-2));
      })) {
    SetCur(s, u"add");
    s.CurrentClass = kClassVerb;
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"to ", u"01", kMarkPreposition);
  }
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && BeginsLower(s.slot(-2)) &&
               BeginsUpper(s.token(0));
      }))
    AbsorbPrevious(s);
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return !s.PreviousPendingWord.empty() && CodesEnd(s, u"01") &&
               IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && !IsCasePreposition(s, s.PreviousPendingWord);
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act729 = Rule(s, kProc, 729,
           [&] { return CodesEnd(s, u"03") && PlainNoun(s) && s.token(1) != u" "; })) {
    const std::u16string article = s.PluralFlag == 0 && BeginsLower(s.token(0)) ? u"the " : u"";
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    SetCur(s, article + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.PluralFlag == 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    if (Cur(s) == u"amount") SetCur(s, u"amount of");
    const std::u16string joint = BeginsLower(s.slot(-2)) ? u" the " : u" ";
    const std::u16string joined = Cur(s) + joint + s.slot(-2);
    CommaAfter(s);
    FoldIntoPrevious(s, joined);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  return false;
}

}  // namespace

bool Link14PhraseMoveRules(State& s, Link14Locals&) {
  return MoveAndAuxiliaryRules(s) || SubjectAndGenitiveRules(s) ||
         ProgressiveAndPrepositionRules(s);
}

}  // namespace kelvor::fien
