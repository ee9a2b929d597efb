// Guards that end the sub-list where the words before the current one are no
// participle attribute, agreement mends of the previous slots, and the merge
// of a modifier into the current noun after an agent phrase.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "state/codes.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

bool TwoCapitalisedWords(const State& s) {
  return BeginsWithCapital(s.token(0)) && StartsWith(s.token(1), u" ") && BeginsWithCapital(s.token(2));
}

Finish Rules501To511(State& s) {
  if (auto act501 = Rule(s, P, 501, [&] { return CodesEnd(s, u"0103") && TwoCapitalisedWords(s); })) {
    return Finish::kLeave;
  }
  if (auto act502 = Rule(s, P, 502, [&] { return CodesEnd(s, u"019503") && TwoCapitalisedWords(s); })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act503 = Rule(s, P, 503,
           [&] { return StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ing"); })) {
    return Finish::kLeave;
  }
  if (auto act504 = Rule(s, P, 504,
           [&] { return StartsWith(s.slot(-2), u"are ") && EndsWith(s.slot(-2), u"ing"); })) {
    return Finish::kLeave;
  }
  if (auto act505 = Rule(s, P, 505, [&] { return s.PluralFlag > 0 && StartsWith(s.slot(-2), u"is "); })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (auto act506 = Rule(s, P, 506, [&] { return CodesEnd(s, u"0103") && StartsWith(s.slot(-2), u"to "); })) {
    return Finish::kLeave;
  }
  if (auto act507 = Rule(s, P, 507, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.PluralFlag > 0 &&
               StartsWith(s.slot(-2), u"become ");
      })) {
    return Finish::kLeave;
  }
  if (auto act508 = Rule(s, P, 508, [&] { return CodesEnd(s, u"0103") && s.mark(-4) == kMarkNumeral; })) {
    SetMarkRel(s, -4, kNoMark);
  }
  if (auto act509 = Rule(s, P, 509, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pp" && !EndsWith(s.slot(-2), u" by");
      })) {
    return Finish::kLeave;
  }
  if (auto act510 = Rule(s, P, 510, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pt"; })) {
    return Finish::kLeave;
  }
  if (auto act511 = Rule(s, P, 511, [&] {
        return s.TargetIndex > 6 && CodesEnd(s, u"010305") && s.mark(-6, 4) == u"  pp" &&
               !EndsWith(s.slot(-4), u" by");
      })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Rules512To515(State& s) {
  if (auto act512 = Rule(s, P, 512, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && EndsWith(s.slot(-4), u" by");
      })) {
    // The modifier and the noun become one current word.
    s.setSlot(-2, s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 2;
    DropCodes(s, 1);
  }
  if (auto act513 = Rule(s, P, 513,
           [&] { return StartsWith(s.slot(-4), u"its ") && s.TrackedPossessive == u"his"; })) {
    ReplaceInSlot(s, -4, u"its ", u"his ");
  }
  if (auto act514 = Rule(s, P, 514,
           [&] { return StartsWith(s.slot(-4), u"its ") && s.TrackedPossessive == u"her"; })) {
    ReplaceInSlot(s, -4, u"its ", u"her ");
  }
  if (auto act515 = Rule(s, P, 515,
           [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"  pt"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish Rules516To525(State& s) {
  if (auto act516 = Rule(s, P, 516, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4) == kMarkVaParticiple && s.code(-4) == u"01";
      })) {
    return Finish::kLeave;
  }
  if (auto act517 = Rule(s, P, 517, [&] { return CodesEnd(s, u"0103") && EndsWith(s.token(-2), u"iin"); })) {
    return Finish::kLeave;
  }
  if (auto act518 = Rule(s, P, 518, [&] { return CodesEnd(s, u"0103") && IsEntryOf(u" ja tai ", s.token(2)); })) {
    return Finish::kLeave;
  }
  if (const RuleScope acts519(s);
      acts519.When(Rule(s, P, 519, [&] { return CodesEnd(s, u"0103") && s.token(-1) != u" "; }) ||
                   Rule(s, P, 520, [&] { return CodesEnd(s, u"0103") && s.token(-3) != u" "; }))) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act521 = Rule(s, P, 521, [&] {
        return CodesEnd(s, u"0103") && StartsWith(s.slot(-2), u"has ") && s.PluralFlag > 0;
      })) {
    ReplaceInSlot(s, -2, u"has ", u"have ");
  }
  if (const RuleScope acts522(s); acts522.When(Rule(s, P, 522,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             s.mark(-4, 4) == u"  pp" &&
                                                             s.token(0) == s.Headword + u"ta";
                                                    }) ||
                                               Rule(s, P, 523, [&] {
                                                 return CodesEnd(s, u"0103") &&
                                                        s.mark(-4, 4) == u"  pp" &&
                                                        s.token(0) == s.Headword + u"tä";
                                               }))) {
    return Finish::kLeave;
  }
  if (const RuleScope acts524(s); acts524.When(
          Rule(s, P, 524, [&] { return CodesEnd(s, u"010305") && s.mark(-6, 4) == u"  pt"; }) ||
          Rule(s, P, 52402, [&] { return CodesEnd(s, u"010305") && s.mark(-4) == kNoMark; }))) {
    return Finish::kLeave;
  }
  if (auto act525 = Rule(s, P, 525, [&] {
        return CodesEnd(s, u"0103") && LastLettersIn(u" massa mässä ", s.token(-2), 5);
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Rules526To532(State& s) {
  if (auto act526 = Rule(s, P, 526, [&] { return StartsWith(s.slot(-2), u"to "); })) {
    s.setSlot(-2, Mid(s.slot(-2), 4));
  }
  if (auto act527 = Rule(s, P, 527, [&] { return StartsWith(s.slot(-2), u"is ") && s.PreviousVerbForm == 2; })) {
    ReplaceInSlot(s, -2, u"is ", u"is being ");
  }
  if (auto act528 = Rule(s, P, 528, [&] { return StartsWith(s.slot(-2), u"are ") && s.PreviousVerbForm == 2; })) {
    ReplaceInSlot(s, -2, u"are ", u"are being ");
  }
  if (auto act529 = Rule(s, P, 529,
           [&] { return Contains(s.slot(-2), u" being ") && s.mark(-4) != kMarkPreposition; })) {
    return Finish::kLeave;
  }
  if (const RuleScope acts530(s); acts530.When(
          Rule(s, P, 530,
               [&] { return s.slot(-2) == u"has become ill" && s.mark(-4) == kMarkGenitive; }) ||
          Rule(s, P, 531,
               [&] { return s.slot(-2) == u"have become ill" && s.mark(-4) == kMarkGenitive; }))) {
    s.setSlot(-2, s.slot(-2) + u" with");
  }
  if (auto act532 = Rule(s, P, 532, [&] { return CodesEnd(s, u"010305") && s.mark(-6, 6) == u"      "; })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish AgreementAndModifierRules(State& s) {
  return FirstEnding(s, {Rules501To511, Rules512To515, Rules516To525, Rules526To532});
}

}  // namespace kelvor::fien
