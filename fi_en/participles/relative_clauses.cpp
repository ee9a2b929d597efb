// Relative clauses and agent phrases after a noun and a verb: the current
// noun first, then "which had", "which has", "which" or the verb's own "by",
// then the earlier noun; and the guards for negated verbs, infinitives and
// marks that fit none of the rebuilds.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/participles/participle_steps.h"
#include "state/codes.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

bool NegatedWithoutHave(std::u16string_view text) {
  return !StartsWith(text, u"ha") && Contains(text, u" not ");
}
bool EndsNegatedWithoutHave(std::u16string_view text) {
  return !StartsWith(text, u"ha") && EndsWith(text, u" not");
}

Finish Rebuilds101To106(State& s) {
  if (auto act101 = Rule(s, P, 101,
           [&] { return CodesEnd(s, u"0103") && LastLettersIn(u" nsa nsä ", s.TypedWord, 3); })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act102 = Rule(s, P, 102, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"g1  " && EndsWith(s.slot(-2), u" by");
      })) {
    SetMarkRel(s, -2, kMarkPastParticiple);
  }
  if (auto act103 = Rule(s, P, 103, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"prpp" &&
               s.slot(-2) == u"been";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" which had " + s.slot(-2) + u" the " + LowerKeepingNames(s, s.slot(-4)));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act104 = Rule(s, P, 104, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"g1pp" &&
               EndsWith(s.slot(-2), u" by");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" the " + LowerKeepingNames(s, s.slot(-4)));
    CommaAfterPhrase(s);
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act105 = Rule(s, P, 105, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"g1pp";
      })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string verb = s.slot(-2);
    const std::u16string_view joint =
        StartsWith(verb, u"has ") || StartsWith(verb, u"have ") ? u" which " : u" which has ";
    s.setSlot(-4, u"the " + Cur(s) + std::u16string(joint) + verb + u" the " + LowerKeepingNames(s, s.slot(-4)));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act106 = Rule(s, P, 106, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"  pp" &&
               EndsWith(s.slot(-2), u" by");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" the " + LowerKeepingNames(s, s.slot(-4)));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish Guards107To108(State& s) {
  if (auto act107 = Rule(s, P, 107, [&] { return CodesEnd(s, u"880103") && s.mark(-6) == kMarkNumeral; })) {
    SetCodeRel(s, -6, u"05");
  }
  const RuleScope acts108(s);
  const bool stop =
      Rule(s, P, 108, [&] { return NegatedWithoutHave(s.slot(-2)); }) ||
      Rule(s, P, 10802, [&] { return NegatedWithoutHave(s.slot(-4)); }) ||
      Rule(s, P, 10803, [&] { return EndsNegatedWithoutHave(s.slot(-2)); }) ||
      Rule(s, P, 10804, [&] { return EndsNegatedWithoutHave(s.slot(-4)); }) ||
      Rule(s, P, 10805,
           [&] {
             return s.TargetIndex > 6 && !StartsWith(s.slot(-6), u"ha") &&
                    CodesEnd(s, u"01950301") && Contains(s.slot(-6), u"not");
           }) ||
      Rule(s, P, 10806,
           [&] {
             return CodesEnd(s, u"0103") && s.mark(-4) == kMarkGenitive &&
                    !EndsWith(s.slot(-2), u" by");
           }) ||
      Rule(s, P, 10807, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"    "; }) ||
      Rule(s, P, 10808, [&] { return CodesEnd(s, u"0103") && StartsWith(s.slot(-2), u"to "); }) ||
      Rule(s, P, 10809, [&] { return CodesEnd(s, u"010301") && s.mark(-2) != kNoMark; }) ||
      Rule(s, P, 10810, [&] { return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"to "); });
  return LeaveIf(stop);
}

Finish Rebuilds109To111(State& s) {
  if (auto act109 = Rule(s, P, 109, [&] {
        return CodesEnd(s, u"050103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"prpp";
      })) {
    if (InRange([&] { return s.mark(-6) == kMarkNumeral; })) s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    SetCur(s, ReplaceWholeWords(Cur(s), u"the ", u""));
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + LowerKeepingNames(s, s.slot(-4)));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act110 = Rule(s, P, 110, [&] { return CodesEnd(s, u"01950301") && s.mark(-4, 4) == u"pp  "; })) {
    if (s.PreviousPluralFlag > 0 && s.slot(-6) == u"has") s.setSlot(-6, u"have");
    MatchCapitalisationAndPlural(s);
    // The current word joins the noun before it, once, inside the rebuilt
    // phrase; the fold back leaves no slot of its own for it.
    s.setSlot(-8, s.slot(-2) + s.slot(-1) + Cur(s) + u" which " + s.slot(-6) + u" " +
                      s.slot(-4) + u" the " + LowerKeepingNames(s, s.slot(-8)));
    FoldBack(s, 4, 8);
    return Finish::kHandled;
  }
  if (auto act111 = Rule(s, P, 111,
           [&] { return CodesAre(s, u"010301") && PlainNoun(s) && s.mark(-6, 4) == u"pr  "; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" the " + LowerKeepingNames(s, s.slot(-6)));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish RelativeClauseRules(State& s) {
  return FirstEnding(s, {Rebuilds101To106, Guards107To108, Rebuilds109To111});
}

}  // namespace kelvor::fien
