// Groups with an auxiliary (a noun, the auxiliary code 95, a verb and more)
// and the groups noun-verb-noun and noun-verb with an agent or a participle,
// rebuilt as one slot; and the guards before them.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "state/codes.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

Finish OpeningGuards(State& s) {
  if (auto act201 = Rule(s, P, 201, [&] { return s.token(1) == u"- "; })) return Finish::kLeave;
  if (auto act20102 = Rule(s, P, 20102, [&] { return Cur(s) == u"and"; })) return Finish::kLeave;
  if (auto act20103 = Rule(s, P, 20103, [&] { return CodesEnd(s, u"0103") && s.CurrentClass > kClassName; })) return Finish::kLeave;
  if (auto act20104 = Rule(s, P, 20104, [&] { return CodesEnd(s, u"010301") && !s.PreviousPendingWord.empty(); })) {
    return Finish::kLeave;
  }
  if (auto act20105 = Rule(s, P, 20105, [&] { return CodesEnd(s, u"01950301") && s.mark(-2) == kMarkGenitive; })) {
    return Finish::kLeave;
  }
  if (auto act20106 = Rule(s, P, 20106, [&] { return CodesEnd(s, u"019503") && s.genitive(0) > 0; })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act20107 = Rule(s, P, 20107, [&] { return CodesEnd(s, u"019503") && s.mark(-6) == kNoMark; })) {
    return Finish::kLeave;
  }
  if (auto act20108 = Rule(s, P, 20108, [&] { return CodesEnd(s, u"01950301") && s.mark(-8) == kNoMark; })) {
    return Finish::kLeave;
  }
  if (auto act20109 = Rule(s, P, 20109, [&] { return CodesEnd(s, u"01950301") && s.genitive(0) > 0; })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act20110 = Rule(s, P, 20110, [&] { return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"was "); })) {
    return Finish::kLeave;
  }
  if (auto act20111 = Rule(s, P, 20111, [&] { return CodesEnd(s, u"0103") && s.mark(-4) == kMarkGenitive; })) {
    return Finish::kLeave;
  }
  if (auto act20112 = Rule(s, P, 20112, [&] { return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"were "); })) {
    return Finish::kLeave;
  }
  if (auto act20113 = Rule(s, P, 20113, [&] { return CodesEnd(s, u"010301") && s.mark(-4) == kNoMark; })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

// A noun and a verb: separators other than blanks or a possessive end the
// sub-list; a verb ending in "by" takes the noun behind it as its agent.
Finish AgentAfterVerb(State& s) {
  if (const RuleScope acts202(s);
      acts202.When(Rule(s, P, 202,
                        [&] {
                          return CodesEnd(s, u"0103") && (s.slot(-3) != u" " || s.slot(-1) != u" ");
                        }) ||
                   Rule(s, P, 20202,
                        [&] { return CodesEnd(s, u"0103") && Contains(s.slot(-4), u"'s "); }))) {
    return Finish::kLeave;
  }
  if (auto act20203 = Rule(s, P, 20203, [&] { return CodesEnd(s, u"0103") && EndsWith(s.slot(-2), u" by"); })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" the " + s.slot(-4));
    FoldBack(s, 2, 6);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish AuxiliaryGuards(State& s) {
  const RuleScope acts203(s);
  return LeaveIf(Rule(s, P, 203, [&] { return CodesEnd(s, u"019503") && s.mark(-6) == kMarkGenitive; }) ||
         Rule(s, P, 20302, [&] { return CodesEnd(s, u"01950301") && s.mark(-8) == kMarkGenitive; }) ||
         Rule(s, P, 20303,
              [&] {
                return CodesEnd(s, u"019503") && IsEntryOf(u" was were ", s.slot(-4)) &&
                       s.mark(-6) != kMarkPreposition;
              }) ||
         Rule(s, P, 20304, [&] {
           return CodesEnd(s, u"019503") && EndsWith(s.slot(-4), u" been") &&
                  s.mark(-6) != kMarkPreposition;
         }));
}

Finish Rebuilds204To208(State& s) {
  if (auto act204 = Rule(s, P, 204, [&] {
        return CodesEnd(s, u"0103") && s.PluralFlag == 0 && StartsWith(s.slot(-2), u"are ");
      })) {
    ReplaceInSlot(s, -2, u"are ", u"is ");
  }
  if (auto act205 = Rule(s, P, 205, [&] {
        return CodesEnd(s, u"019503") && EndsWith(s.slot(-4), u" been") && PlainNoun(s);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act206 = Rule(s, P, 206, [&] { return CodesEnd(s, u"01950301"); })) {
    // The four words before the current one become a "which" clause; the
    // current word moves up behind it after a comma.
    MatchCapitalisationAndPlural(s);
    const std::u16string word = Cur(s);
    s.setSlot(-8, s.slot(-2) + u" which " + s.slot(-6) + u" " + s.slot(-4) + u" the " + s.slot(-8));
    s.TargetIndex -= 6;
    SetCur(s, word);
    DropCodes(s, 4);
    AppendCode(s, kCodeAbsorbed);
    BlankMarks(s, s.TargetIndex, 6);
    s.setSlot(-1, u", ");
    return Finish::kLeave;
  }
  if (auto act207 = Rule(s, P, 207, [&] { return CodesEnd(s, u"010301"); })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string word = Cur(s);
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.TargetIndex -= 4;
    SetCur(s, word);
    DropCodes(s, 3);
    AppendCode(s, kCodeAbsorbed);
    BlankMarks(s, s.TargetIndex, 6);
    s.setSlot(-1, u", ");
    return Finish::kLeave;
  }
  if (auto act208 = Rule(s, P, 208, [&] { return CodesEnd(s, u"019503") && PlainNoun(s); })) {
    MatchCapitalisationAndPlural(s);
    if (s.slot(-4) == u"have" && s.PluralFlag == 0) {
      s.setSlot(-4, u"has");
    } else if (s.slot(-4) == u"has" && s.PluralFlag > 0) {
      s.setSlot(-4, u"have");
    }
    s.setSlot(-6, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-2) + u" the " + s.slot(-6));
    FoldBack(s, 3, 6);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish Rebuilds209To214(State& s) {
  if (auto act209 = Rule(s, P, 209, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 6);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act210 = Rule(s, P, 210, [&] { return CodesEnd(s, u"010305") && s.mark(-6, 4) == u"prpp"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act211 = Rule(s, P, 211, [&] {
        return CodesEnd(s, u"030188") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    ReplaceInSlot(s, -2, u"to have ", u"");
    const std::u16string_view joint = s.PluralFlag == 0 ? u" which has " : u" which have ";
    MatchCapitalisationAndPlural(s);
    if (s.slot(-4) == u"have" && s.PluralFlag == 0) s.setSlot(-4, u"has");
    s.setSlot(-4, Cur(s) + std::u16string(joint) + s.slot(-2) + u" the " + s.slot(-4));
    FoldBack(s, 2, 4);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act212 = Rule(s, P, 212, [&] {
        return CodesEnd(s, u"01950305") && PlainNoun(s) && !EndsWith(s.token(-2), u"sti");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(
        -8, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-6) + u" " + s.slot(-4) + u" " + s.slot(-8));
    FoldBack(s, 4, 8);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act213 = Rule(s, P, 213, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpt"; })) {
    MatchCapitalisationAndPlural(s);
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 6);
    return Finish::kHandled;
  }
  if (auto act214 = Rule(s, P, 214,
           [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"  pp"; })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string_view joint = StartsWith(s.slot(-2), u"is ") ? u" " : u" which ";
    s.setSlot(-4, Cur(s) + std::u16string(joint) + s.slot(-2) + u" the " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish AuxiliaryGroupRules(State& s) {
  return FirstEnding(s, {OpeningGuards, AgentAfterVerb, AuxiliaryGuards, Rebuilds204To208, Rebuilds209To214});
}

}  // namespace kelvor::fien
