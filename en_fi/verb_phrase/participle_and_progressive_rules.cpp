// Verb rules for an English past form or participle chosen by the word
// before it: the perfect after "has", "have" or "had", the past after a
// singular noun, the passive participle after an absorbed word, at the
// sentence start, after "olla", a coordinating word or a verb, the genitive
// participle after a postposition; the progressive in -massa/-mässä, the
// plural participle after "eivät" and the conditional passive after "olisi".
#include <string>
#include <string_view>

#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::verbphrase {

namespace {

// The paradigm of the verb's first word built again.
void ResplitAndRebuild(State& s) {
  Resplit(s);
  RebuildParadigm(s);
}

// The verb rebuilt in its form `form`, coded `code` (a verb's by default).
bool FinishRebuiltInForm(State& s, VerbCall& c, int form, std::u16string_view code = u"03") {
  ResplitAndRebuild(s);
  BuildForm(s, c, form);
  return Finish(s, c, code);
}

// The verb rebuilt as its past passive participle (form 3), coded as a
// modifier ("05").
bool FinishRebuiltAsPassiveParticiple(State& s, VerbCall& c) {
  return FinishRebuiltInForm(s, c, 3, u"05");
}

}  // namespace

bool ParticipleAndProgressiveRules(State& s, VerbCall& c) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"95") && PastVerb(s) &&
               IsEntryOf(u" has have had on oli ovat ", s.slot(-2));
      })) {
    int plural = 0;
    if (s.slot(-2) == u"has") s.setSlot(-2, u"on");
    if (s.slot(-2) == u"have") {
      s.setSlot(-2, u"ovat");
      plural = 1;
    }
    if (s.slot(-2) == u"had") s.setSlot(-2, u"oli");
    ResplitAndRebuild(s);
    BuildForm(s, c, 4 + plural);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act702 = Rule(s, kProc, 702,
           [&] { return CodesEnd(s, u"05") && PastVerb(s) && EndsWith(s.slot(-2), u"sti"); })) {
    return FinishRebuiltInForm(s, c, 4);
  }
  if (auto act703 = Rule(s, kProc, 703,
           [&] { return CodesEnd(s, u"01") && PastVerb(s) && s.PreviousPluralFlag == 0; })) {
    return FinishRebuiltInForm(s, c, 2);
  }
  if (auto act704 = Rule(s, kProc, 704, [&] { return CodesEnd(s, kCodeAbsorbed) && PastVerb(s); })) {
    return FinishRebuiltAsPassiveParticiple(s, c);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return s.TargetIndex == 1 && PastVerb(s); })) {
    return FinishRebuiltAsPassiveParticiple(s, c);
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.TargetIndex > 2 && PastVerb(s) &&
               (EndsWith(s.slot(-2), u"ole") || EndsWith(s.slot(-2), u"oli"));
      })) {
    ResplitAndRebuild(s);
    BuildForm(s, c, 3);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] { return CodesEnd(s, u"61") && PastVerb(s); })) {
    ResplitAndRebuild(s);
    std::u16string participle = Stem(s) + s.ParadigmEndings[3];
    SetCur(s, participle);
    // The participle declined as a noun: its genitive singular.
    BuildFinnishParadigm(s, kParadigmNoun, participle);
    const std::u16string word = Cur(s);
    const std::u16string stem = s.CutCount > Len(word) ? word : Left(word, Len(word) - s.CutCount);
    SetCur(s, stem + s.ParadigmEndings[1] + c.remainder);
    return Finish(s, c, u"05");
  }
  if (auto act708 = Rule(s, kProc, 708, [&] { return CodesEnd(s, u"91") && PastVerb(s); })) {
    ResplitAndRebuild(s);
    BuildForm(s, c, 3);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    return FinishRebuiltAsPassiveParticiple(s, c);
  }
  if (auto act710 = Rule(s, kProc, 710,
           [&] { return s.TargetIndex > 2 && PastVerb(s) && s.token(-2) == u"not"; })) {
    ResplitAndRebuild(s);
    c.ending = LastChar(Cur(s));
    BuildForm(s, c, 1);
    SetCur(s, ReplaceAll(Cur(s), u"iin", c.ending));
    return Finish(s, c);
  }
  if (auto act711 = Rule(s, kProc, 711,
           [&] { return s.TargetIndex > 2 && PastVerb(s) && EndsWith(s.slot(-2), u"olla"); })) {
    s.VerbForm = 3;
    SetMarkAt(s, s.TargetIndex, u"33");
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.TargetIndex > 4 && PastVerb(s) && IsEntryOf(u" and or ", s.token(-2)) &&
               s.mark(-4) == u"33";
      })) {
    return FinishRebuiltInForm(s, c, 3);
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"pitäisi olla";
      })) {
    s.setSlot(-2, u"pitäisi");
    s.VerbForm = 0;
  }
  int progressive = 0;
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.CurrentClass == kClassVerb &&
               InWordList(s.CasePrepositions, s.token(2)) && EndsWith(s.TypedWord, u"ing");
      }))
    progressive = 1;
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && (s.token(-2) == u"not" || s.token(-2) == u"no");
      }))
    progressive = 1;
  if (auto act716 = Rule(s, kProc, 716, [&] { return progressive > 0; })) {
    ResplitAndRebuild(s);
    c.ending = BackVerb(s) ? u"massa" : u"mässä";
    BuildFormWithEnding(s, c, 1);
    return Finish(s, c, kCodeAbsorbed);
  }
  if (auto act717 = Rule(s, kProc, 717,
           [&] { return CodesEnd(s, u"95") && PastVerb(s) && s.slot(-2) == u"eivät"; })) {
    return FinishRebuiltInForm(s, c, 5);
  }
  if (auto act718 = Rule(s, kProc, 718,
           [&] { return CodesEnd(s, u"95") && PastVerb(s) && s.slot(-2) == u"olisi"; })) {
    Resplit(s);
    // "alkaa" drops one vowel: "alkaisiin".
    const std::u16string last_two = Right(Cur(s), 2);
    if (Len(last_two) == 2 && Contains(u"aaää", last_two)) SetCur(s, Left(Cur(s), Len(Cur(s)) - 1));
    SetCur(s, Cur(s) + u"isiin" + c.remainder);
    AppendCode(s, u"03");
    s.setSlot(-2, u"");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return CodesEnd(s, u"95") && s.VerbForm > 0 && EndsWith(s.slot(-2), u" ollut");
      })) {
    Conjugate(s, c, 3);
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" ollut", u""));
    Absorb(s, -2);
    s.VerbForm = 0;
    return Claim(c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
