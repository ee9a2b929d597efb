// "Which has" clauses after a prepositional phrase and a participle, agent
// phrases whose "by" marks a participle, and the guards between them.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "state/codes.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

Finish Rules401To407(State& s) {
  if (auto act401 = Rule(s, P, 401, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPastTense;
      })) {
    return Finish::kLeave;
  }
  if (auto act402 = Rule(s, P, 402, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp"; })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string auxiliary = s.PluralFlag > 0 ? u"have" : u"has";
    const std::u16string joint =
        HoldsBlank(s.slot(-2)) ? std::u16string(u" ") : u" which " + auxiliary + u" ";
    s.setSlot(-4, Cur(s) + joint + s.slot(-2) + u" " + s.slot(-4));
    SetCodeRel(s, -4, u"8888");
    BlankMarks(s, s.TargetIndex - 4, 4);
    FoldBack(s, 2, 0);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act403 = Rule(s, P, 403, [&] { return CodesEnd(s, u"0103") && s.PendingWord == u"as"; })) {
    return Finish::kLeave;
  }
  if (auto act404 = Rule(s, P, 404, [&] {
        return CodesEnd(s, u"010305") && s.mark(-6, 6) == u"  pp  " && s.CurrentClass < kClassVerb;
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act405 = Rule(s, P, 405, [&] { return s.mark(-2) == u"vt"; })) return Finish::kLeave;
  if (auto act406 = Rule(s, P, 406, [&] { return EndsWith(s.slot(-2), u" by"); })) {
    SetMarkRel(s, -2, kMarkPastParticiple);
  }
  if (auto act407 = Rule(s, P, 407, [&] { return CodesEnd(s, u"0103") && Left(s.mark(-2), 1) != u"p"; })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Rules408To411(State& s) {
  if (auto act408 = Rule(s, P, 408, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp" && s.CurrentClass < kClassVerb &&
               !s.PendingWord.empty() && s.PendingWord == s.PreviousPendingWord;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.PendingWord + u" the " + Cur(s) + u" which " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    s.setGenitive(0, 0);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act409 = Rule(s, P, 409, [&] {
        return CodesEnd(s, u"0103") && s.genitive(0) > 0 &&
               IsEntryOf(s.FinnishPostpositions, s.token(2)) && s.mark(-4, 4) == u"prpp" &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    MatchCapitalisationAndPlural(s);
    ReplaceInSlot(s, -2, u"to have been ", u"");
    ReplaceInSlot(s, -2, u"to have ", u"");
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 0, u"01");
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  if (auto act410 = Rule(s, P, 410, [&] {
        return CodesEnd(s, u"019503") && s.mark(-6, 6) == u"pr  pp" &&
               s.CurrentClass < kClassVerb && s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6,
              u"the " + Cur(s) + u" which " + s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    s.setGenitive(0, 0);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act411 = Rule(s, P, 411, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp" && s.CurrentClass < kClassVerb &&
               EndsWith(s.slot(-2), u" by") && s.genitive(0) > 0 && s.token(1) != u" ";
      })) {
    MatchCapitalisationAndPlural(s);
    ReplaceInSlot(s, -2, u" by", u"");
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    s.setGenitive(0, 0);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish WhichHasRules(State& s) { return FirstEnding(s, {Rules401To407, Rules408To411}); }

}  // namespace kelvor::fien
