// Verb rules that merge a participle into the modifier before it, adjust the
// verb form wanted from the codes before the verb, give an English form of
// "be" the auxiliary code, build the perfect after "has", "have" or "had"
// and the plural after "jotka", merge a passive into its auxiliary's slot,
// and build the past after "myös" and the participle after "olla".
#include <string>
#include <string_view>

#include "en_fi/en_fi_state.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

constexpr char16_t kPresentPassiveAuxiliaries[] = u"*will be*is being*is*am*are*";

}  // namespace

bool FormAdjustmentAndMergeRules(State& s, VerbCall& c) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return s.VerbForm > 0 && s.VerbForm < 3 && s.SourceIndex == EnFi(s).ModifierPosition + 2;
      })) {
    Conjugate(s, c, 3);
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    s.TargetIndex -= 2;
    s.CurrentClass = kClassModifier;
    return true;
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"01") && s.VerbForm > 1 && !HasCode(s, u"95") &&
               s.mark(-2) == kNoMark;
      }))
    s.VerbForm = 1;
  if (auto act803 = Rule(s, kProc, 803, [&] { return CodesEnd(s, u"95"); })) s.VerbForm = 2;
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return !CodesEnd(s, u"95") && IsEntryOf(u" am is are was were oli ", s.slot(-2));
      }))
    SetCodeAt(s, s.TargetIndex - 2, u"95");
  if (auto act805 = Rule(s, kProc, 805,
           [&] { return CodesEnd(s, u"95") && IsEntryOf(u" has have had ", s.slot(-2)); })) {
    const std::u16string before = s.slot(-2);
    int participle = 4;
    c.ending = u"on";
    if (before == u"have") {
      c.ending = u"ovat";
      participle = 5;
    }
    if (before == u"had") c.ending = u"oli";
    s.setSlot(-2, c.ending);
    Conjugate(s, c, participle);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (s.TargetIndex > 2) c.ending = u"v" + LastChar(Cur(s)) + u"t";
  if (auto act806 = Rule(s, kProc, 806, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"jotka"; })) {
    RebuildParadigm(s);
    SetCur(s, Stem(s) + TenseForm(s, c.ending) + c.remainder);
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return InStarList(kPresentPassiveAuxiliaries, s.PreviousHeadword) ||
               (s.TargetIndex > 2 && InStarList(kPresentPassiveAuxiliaries, s.slot(-2)));
      })) {
    Conjugate(s, c, kPresentPassiveSlot);
    s.setSlot(-2, Cur(s));
    DropLastCode(s);
    s.TargetIndex -= 2;
    s.CurrentClass = kClassVerb;
    return true;
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return CodesEnd(s, u"95") && s.VerbForm > 0 &&
               IsEntryOf(u" was were oli olivat ", s.slot(-2));
      })) {
    Conjugate(s, c, 6);
    s.setSlot(-2, Cur(s));
    s.TargetIndex -= 2;
    SetCodeAt(s, s.TargetIndex, u"03");
    return Claim(c);
  }
  if (auto act809 = Rule(s, kProc, 809,
           [&] { return s.TargetIndex > 2 && s.VerbForm > 0 && s.slot(-2) == u"myös"; })) {
    Conjugate(s, c, 2);
    return Finish(s, c);
  }
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return s.TargetIndex > 2 && s.VerbForm == 3 && s.slot(-2) == u"olla"; })) {
    Conjugate(s, c, 3);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
