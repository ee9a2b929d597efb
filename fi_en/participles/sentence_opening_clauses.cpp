// Participle constructions that open the sentence, rebuilt into slot 1;
// prepositional participle phrases whose preposition the current word
// carries too; nouns joined to a participle or copula phrase; plural
// agreement of the previous verb phrase; and the last guards of the
// sub-list.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "state/codes.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

// The whole sentence so far stands in slot 1, coded as one word.
void FoldSentenceStart(State& s) {
  s.TargetIndex = 1;
  s.CodeString = std::u16string(kCodeAbsorbed);
}

Finish Rules701To706(State& s) {
  if (auto act701 = Rule(s, P, 701, [&] { return CodesAre(s, u"010301") && s.mark(-6, 6) == u"prpp  "; })) {
    if (StartsWith(s.slot(-4), u"be ") && s.PreviousPluralFlag == 0) {
      ReplaceInSlot(s, -4, u"be ", u"which has been ");
    }
    if (StartsWith(s.slot(-4), u"be ") && s.PreviousPluralFlag > 0) {
      ReplaceInSlot(s, -4, u"be ", u"which have been ");
    }
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    SetCodeRel(s, -6, u"888888");
    s.setSlot(-2, u"");
    s.setSlot(-4, u"");
    return Finish::kLeave;
  }
  if (auto act702 = Rule(s, P, 702, [&] { return CodesAre(s, u"0103") && GetMarkAt(s, 1, 4) == u"prpp"; })) {
    MatchCapitalisationAndPlural(s);
    if (StartsWith(s.slotAt(3), u"been ")) {
      s.setSlotAt(3,
                  ReplaceWholeWords(s.slotAt(3), u"been ",
                                    s.PluralFlag == 0 ? u"which has been " : u"which have been "));
    }
    s.setSlotAt(1, Cur(s) + u" " + s.slotAt(3) + u" " + s.slotAt(1));
    FoldSentenceStart(s);
    BlankMarks(s, 1, 4);
    return Finish::kHandled;
  }
  if (auto act703 = Rule(s, P, 703,
           [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"g1pp"; })) {
    for (std::u16string_view word : {u"be ", u"been ", u"has ", u"have "}) {
      if (StartsWith(s.slot(-2), word)) ReplaceInSlot(s, -2, word, u"");
    }
    return Finish::kLeave;
  }
  if (auto act704 = Rule(s, P, 704, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp" && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    std::u16string auxiliary = u"which has";
    if (s.PluralFlag > 0) {
      MatchCapitalisationAndPlural(s);
      auxiliary = u"which have";
    }
    s.setSlot(-4, s.PendingWord + u" the " + Cur(s) + u" " + auxiliary + u" " + s.slot(-2) + u" " +
                      s.slot(-4));
    FoldBack(s, 2, 4);
    // The preposition stands at the head of the phrase: the word is
    // finished, as for the same construction in the which-has rules.
    return Finish::kHandled;
  }
  if (auto act705 = Rule(s, P, 705, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && !s.PendingWord.empty();
      })) {
    return Finish::kLeave;
  }
  if (auto act706 = Rule(s, P, 706, [&] {
        return CodesEnd(s, u"0103") &&
               (EndsWith(s.slot(-4), u" which") || EndsWith(s.slot(-4), u" this"));
      })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Rules707To711(State& s) {
  if (auto act707 = Rule(s, P, 707, [&] { return s.PluralFlag > 0 && StartsWith(s.slot(-2), u"is "); })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
    s.PluralSubjectFlag = 1;
  }
  if (auto act70702 = Rule(s, P, 70702, [&] { return s.PluralFlag > 0 && StartsWith(s.slot(-2), u"has "); })) {
    ReplaceInSlot(s, -2, u"has ", u"have ");
    s.PluralSubjectFlag = 1;
  }
  if (auto act708 = Rule(s, P, 708, [&] {
        if (!CodesEnd(s, u"0103") || s.CurrentClass >= kClassVerb || s.genitive(0) != 0)
          return false;
        const bool prpp = s.mark(-4, 4) == u"prpp";
        const std::u16string previous = s.slot(-2);
        return (prpp && StartsWith(previous, u"is ")) || (prpp && StartsWith(previous, u"are ")) ||
               (s.PreviousPluralFlag > 0 && s.PluralFlag > 0);
      })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4, u"01");
    return Finish::kHandled;
  }
  if (auto act709 = Rule(s, P, 709, [&] { return CodesAre(s, u"010305") && GetMarkAt(s, 1, 6) == u"prpt  "; })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldSentenceStart(s);
    BlankMarks(s, 1, 6);
    return Finish::kHandled;
  }
  if (auto act710 = Rule(s, P, 710, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"g1pp";
      })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 0, u"01");
    SetMarkAt(s, s.TargetIndex, u"g1  ");
    return Finish::kHandled;
  }
  if (auto act711 = Rule(s, P, 711, [&] {
        return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"prpp" &&
               LowerIs(Left(s.slot(-4), 6), u"to be ");
      })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// A "which" clause of the three words before the current one, closed by a
// comma; the current word moves up behind it and the link goes on with it.
void ClauseBeforeCurrentWord(State& s, const std::u16string& clause) {
  const int first = s.TargetIndex - 6;
  s.setSlot(-6, clause);
  DropCodes(s, 3);
  AppendCode(s, kCodeAbsorbed);
  s.setSlot(-4, Cur(s));
  s.TargetIndex -= 4;
  BlankMarks(s, first, 6);
}

Finish Rules712To714(State& s) {
  if (auto act712 = Rule(s, P, 712, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass > kClassName &&
               !IsEntryOf(u" ja tai vai ", s.token(2)) && s.mark(-6, 6) == u"  pp  ";
      })) {
    ClauseBeforeCurrentWord(
        s, u"the " + s.slot(-2) + u" which " + s.slot(-4) + u" the " + s.slot(-6) + u",");
    return Finish::kLeave;
  }
  if (auto act713 = Rule(s, P, 713, [&] {
        return CodesEnd(s, u"010301") && s.mark(-6, 6) == u"prpp  " &&
               StartsWith(s.slot(-6), u"as ");
      })) {
    ClauseBeforeCurrentWord(s, s.slot(-2) + u" which " + s.slot(-4) + u" " + s.slot(-6) + u",");
    return Finish::kLeave;
  }
  if (auto act714 = Rule(s, P, 714,
           [&] { return CodesAre(s, u"010301") && PlainNoun(s) && s.slot(-1) == u" "; })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    // The current word joins the noun before it, so that it is not lost
    // when the sentence start folds into slot 1; a word with an apostrophe
    // is a possessive and stands in front of that noun.
    if (!Contains(Cur(s), u"'")) {
      s.setSlot(-2, s.slot(-2) + s.slot(-1) + Cur(s));
    } else {
      s.setSlot(-2, Cur(s) + s.slot(-1) + s.slot(-2));
    }
    s.TargetIndex -= 2;
    const std::u16string_view joint = GetMarkAt(s, 1) == kNoMark ? u" which " : u" ";
    if (joint == u" which " && s.PluralSubjectFlag == 0 && StartsWith(s.slot(-2), u"to have ")) {
      ReplaceInSlot(s, -2, u"to have ", u"has ");
    }
    s.setSlotAt(1, s.slotAt(5) + std::u16string(joint) + s.slotAt(3) + u" the " + s.slotAt(1));
    CommaAfterPhrase(s);
    FoldSentenceStart(s);
    BlankMarks(s, 1, 6);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish Rules715To720(State& s) {
  if (const RuleScope acts715(s); acts715.When(Rule(s, P, 715,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             s.genitive(0) > 0 &&
                                                             s.mark(-4, 4) == u"prpp";
                                                    }) ||
                                               Rule(s, P, 716, [&] {
                                                 return CodesEnd(s, u"0103") &&
                                                        StartsWith(s.slot(-2), u"are ") &&
                                                        EndsWith(s.slot(-2), u"ing");
                                               }))) {
    return Finish::kLeave;
  }
  if (auto act717 = Rule(s, P, 717, [&] {
        return CodesEnd(s, u"0103") && s.PluralFlag > 0 && StartsWith(s.slot(-2), u"is ");
      })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (const RuleScope acts718(s);
      acts718.When(Rule(s, P, 718,
                        [&] {
                          const std::u16string mark = GetMarkAt(s, 3);
                          return CodesAre(s, u"0103") && mark != kMarkPastParticiple &&
                                 mark != kMarkPastTense;
                        }) ||
                   Rule(s, P, 719,
                        [&] { return CodesAre(s, u"010301") && GetMarkAt(s, 1, 4) != u"prpp"; }))) {
    return Finish::kLeave;
  }
  if (auto act720 = Rule(s, P, 720, [&] {
        return CodesAre(s, u"010301") && GetMarkAt(s, 1, 4) == u"prpp" && PlainNoun(s) &&
               s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, u"the " + Cur(s) + u" of " + s.slot(-2));
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    CommaInSeparator(s);
    FoldSentenceStart(s);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish SentenceOpeningClauseRules(State& s) {
  return FirstEnding(s, {Rules701To706, Rules707To711, Rules712To714, Rules715To720});
}

}  // namespace kelvor::fien
