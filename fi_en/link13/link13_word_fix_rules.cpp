// The small word fixes of link 13, run twice: "well" before an adjective
// becomes "really", a " for" at the end of a clause goes, "has"/"have" agree
// with the number of the word before, " his" becomes " her" under a feminine
// antecedent, "monen", "Varman" and "kannattaa", and a "to be" form after a
// capitalised genitive. Between the runs: "to be" forms after a verb,
// "does not" after a negation word and a noun, and an intensifier joined
// with its adjective. Then "be closed", a dropped "se" and "since the".
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// A "to be" form after a capitalised genitive that follows the given code.
// A helper, not the Rule form at each place: the same rule is written at
// two places of the list, under two numbers.
bool ToBeAfterGenitive(State& s, int number, std::u16string_view codes) {
  const RuleScope rule_acts(s);
  if (!Rule(s, kProc, number, [&] {
        return CodesEnd(s, codes) && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"i") &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      }))
    return false;
  SetCodeRel(s, -2, kCodeAbsorbed);
  AppendCode(s, kCodeAbsorbed);
  return true;
}

// The group, run twice; `between` runs after its first rule (the second run joins an
// intensifier there).
// The rules of a run are numbered `well` for the first and `first_fix` on
// for the rest.
// Numbered by the caller: the group is written at two places of the list.
bool WordFixGroup(State& s, int well, int first_fix, void (*between)(State&)) {
  if (auto rule_act = Rule(s, kProc, well, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               (LowerIs(s.slot(-2), u"well") || LowerIs(s.slot(-2), u"the well"));
      })) {
    FoldIntoPrevious(s, u"really " + Cur(s));
    return true;
  }
  if (between) between(s);
  if (auto rule_act = Rule(s, kProc, first_fix,
           [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" for", u""));
  if (auto rule_act = Rule(s, kProc, first_fix + 1, [&] {
        return StartsWith(Cur(s), u"has ") && s.PluralisedPosition + 2 == s.TargetIndex;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"has ", u"have "));
  if (auto rule_act = Rule(s, kProc, first_fix + 2, [&] {
        return EndsWith(s.PendingWord, u" his") && s.TrackedPossessive == u"her";
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" her");
  if (auto rule_act = Rule(s, kProc, first_fix + 3, [&] {
        return IsNounClass(s.PreviousClass) && s.PluralisedPosition + 2 != s.TargetIndex &&
               StartsWith(Cur(s), u"have ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"have ", u"has "));
  if (auto rule_act = Rule(s, kProc, first_fix + 4, [&] { return s.token(0) == u"monen"; })) {
    SetCur(s, u"many");
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
  }
  if (auto rule_act = Rule(s, kProc, first_fix + 5, [&] { return s.token(0) == u"Varman"; })) {
    SetCur(s, u"Varma");
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
  }
  if (auto rule_act = Rule(s, kProc, first_fix + 6,
           [&] { return s.TargetIndex == 1 && LowerIs(s.token(0), u"kannattaa"); })) {
    SetCur(s, u"worth");
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  return ToBeAfterGenitive(s, first_fix + 7, u"8801");
}

// An intensifier ("niin", "hyvin" ...) and the adjective after it become
// one slot, which the rules after this one treat as the current word.
void JoinIntensifier(State& s) {
  if (auto act641 = Rule(s, kProc, 641, [&] {
        return s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(u" niin oikean eri paljon hyvin liian ", s.token(-2));
      }))
    MergeAndGoOn(s, JoinedWithPrevious(s));
}

}  // namespace

bool Link13WordFixRules(State& s) {
  if (WordFixGroup(s, 629, 630, nullptr)) return true;
  if (ToBeAfterGenitive(s, 638, u"0301")) return true;
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    s.setSlot(-4, u"does not " + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (WordFixGroup(s, 640, 642, JoinIntensifier)) return true;
  if (auto act650 = Rule(s, kProc, 650, [&] { return Cur(s) == u"go" && s.token(4) == u"kiinni"; })) {
    SetCur(s, u"be closed");
    s.setToken(4, u"");
  }
  // "se" and the separator before it drop out: the next word takes their
  // slots.
  if (auto act651 = Rule(s, kProc, 651, [&] { return Cur(s) == u"se"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act652 = Rule(s, kProc, 652, [&] {
        return Cur(s) == u"then" && s.token(0) == u"sitten" && Left(s.token(4), 4) == u"krii";
      }))
    SetCur(s, u"since the");
  return false;
}

}  // namespace kelvor::fien
