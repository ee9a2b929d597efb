// The first rules of the chain head: partitive pronouns and fixed phrases
// that are finished at once, the tracked possessive, a translation that
// landed one slot off, and the classes that later rules test (subject
// pronouns 29, possessive determiners 98, forms of "be" 95).
#include <algorithm>
#include <iterator>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// A pronoun owner ("sinulla", read "you have") after the question verb
// "onko"/"oliko": the question verb becomes "do"/"does"/"did" and the owner
// keeps "have", as the analyser does for a noun owner ("onko talolla": "does
// the house have"). The owner's reading is a finished phrase.
bool PronounOwnerQuestion(State& s) {
  static constexpr std::u16string_view kOwners[] = {u"i have",  u"you have", u"we have",
                                                    u"they have", u"he has", u"she has",
                                                    u"it has"};
  const std::u16string question = Lower(s.token(-2));
  // "teillä" alone is read "on the roads"; after the question verb it is the
  // owner "you".
  const std::u16string reading =
      Lower(s.TypedWord) == u"teill\u00e4" && Cur(s) == u"on the roads" ? u"you have" : Cur(s);
  const RuleScope acts90004(s);
  // Added: the other rules leave "onko" as "is" and make the owner
  // "does he has" or "has you" ("Is he has a car?"); this reads the question
  // as English asks it.
  if (!Rule(s, kProc, 90004, [&] {
        return s.TargetIndex > 2 && IsEntryOf(u" onko oliko ", question) &&
               s.CurrentClass == kClassOther &&
               EndingInList(u" lla llä ", Lower(s.TypedWord), 3) &&
               std::find(std::begin(kOwners), std::end(kOwners), reading) != std::end(kOwners);
      }))
    return false;
  const std::u16string owner = Left(reading, Find(reading, u" ") - 1);
  const bool third = EndsWith(reading, u" has");
  std::u16string auxiliary = question == u"oliko" ? u"did" : third ? u"does" : u"do";
  if (BeginsWithCapital(s.slot(-2))) auxiliary = UpperFirst(auxiliary);
  s.setSlot(-2, auxiliary);
  SetCur(s, owner + u" have");
  AppendCode(s, kCodePhrase);
  return true;
}

// Rules that finish a fixed word or re-class it; true when one stopped.
bool PronounAndFixedPhraseRules(State& s) {
  if (PronounOwnerQuestion(s)) return true;
  if (auto act201 = Rule(s, kProc, 201, [&] {
        // As typed: a capitalised pronoun opening a sentence is not one.
        return IsEntryOf(u" minua sinua meitä heitä häntä sitä ", s.TypedWord);
      })) {
    return FinishWith(s, kCodeLeaveAlone);
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return s.TypedWord == u"Kolarissa" && s.TargetIndex == 1; })) {
    SetCur(s, u"in the collision");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"supervise" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"supervision");
    s.CurrentClass = kClassName;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"function" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"actions");
    return FinishWith(s, u"01");
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"in" && s.PendingWord == u"in" &&
               EndingInList(u" ssa ssä ", s.token(-2), 3) &&
               EndingInList(u" lla llä ", s.token(0), 3);
      })) {
    AbsorbPrevious(s);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return IsEntryOf(s.FinnishPostpositions, s.token(0)) && s.CurrentClass == kClassPhrase &&
               !IsEntryOf(s.FinnishPostpositions, s.Headword);
      })) {
    return FinishWith(s, kCodePostpositionPhrase);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return Cur(s) == u"to the left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// The tracked possessive and a few re-classed phrases; never stops but for
// "from the left" and "jäi".
bool PossessiveAndPhraseRules(State& s) {
  if (auto act208 = Rule(s, kProc, 208, [&] { return StartsWith(Cur(s), u"his "); }))
    s.TrackedPossessive = u"his";
  if (auto act209 = Rule(s, kProc, 209, [&] { return Contains(Cur(s), u" his "); })) s.TrackedPossessive = u"his";
  if (auto act210 = Rule(s, kProc, 210, [&] { return Cur(s) == u"many" && s.TrackedPossessive == u"its"; }))
    s.TrackedPossessive = u"their";
  if (auto act211 = Rule(s, kProc, 211, [&] { return Cur(s) == u"person" && s.PluralFlag > 0; })) {
    SetCur(s, u"people");
    s.CurrentClass = kClassName;
  }
  const RuleScope acts212(s);
  // The snapshot of the word this rule emptied was read by no later rule, so
  // the variable is gone; the rule keeps its identity and still fires.
  Rule(s, kProc, 212, [&] { return true; });
  if (auto act213 = Rule(s, kProc, 213, [&] { return Cur(s) == u"night between"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act214 = Rule(s, kProc, 214, [&] { return Cur(s) == u"alongside"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act215 = Rule(s, kProc, 215, [&] { return Cur(s) == u"in the wake of"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act216 = Rule(s, kProc, 216, [&] { return Cur(s) == u"from the left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return EndsWith(s.PendingWord, u" his") && s.TrackedPossessive == u"their"; }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" their");
  if (auto act218 = Rule(s, kProc, 218, [&] { return s.token(0) == u"jäi"; })) {
    return FinishWith(s, u"03");
  }
  return false;
}

// A translation one slot off its place, then the classes later rules test.
bool AlignmentAndClassRules(State& s) {
  if (auto act219 = Rule(s, kProc, 219, [&] { return Len(s.CodeString) == s.TargetIndex; })) {
    // One slot before its place: move it on and leave a blank separator.
    const int i = s.TargetIndex;
    s.TargetIndex = i + 1;
    s.setSlotAt(i + 1, s.slotAt(i));
    s.setSlotAt(i, u" ");
  }
  if (auto act220 = Rule(s, kProc, 220, [&] { return Len(s.CodeString) + 2 == s.TargetIndex; })) {
    // One slot past its place: move it back; the slot it left keeps its text.
    const int i = s.TargetIndex;
    s.setSlotAt(i - 1, s.slotAt(i));
    s.TargetIndex = i - 1;
  }
  if (auto act221 = Rule(s, kProc, 221, [&] { return IsEntryOf(u" i you we they he she it ", LowerCased(Cur(s))); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act222 = Rule(s, kProc, 222, [&] { return s.CurrentClass == kClassGenitiveEntry; }))
    FiEn(s).ClassFourSlot = s.TargetIndex;
  if (auto act223 = Rule(s, kProc, 223, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act224 = Rule(s, kProc, 224, [&] { return IsEntryOf(u" am is are was were be ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") &&
               s.PreviousPendingWord == u"to";
      })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  if (auto act226 = Rule(s, kProc, 226, [&] { return StartsWith(Cur(s), u"to have "); }))
    s.CurrentClass = kClassVerb;
  if (auto act227 = Rule(s, kProc, 227, [&] { return true; })) ReplaceCodes(s, kCodePhrase, kCodeAbsorbed);
  if (auto act228 = Rule(s, kProc, 228,
           [&] { return IsEntryOf(u" do did does ", Cur(s)) && !s.HeldPhraseVerb.empty(); })) {
    return FinishWith(s, kCodeQuestion);
  }
  if (auto act229 = Rule(s, kProc, 229, [&] { return Cur(s) == u"would be left"; })) {
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace

bool WordClassRules(State& s) {
  return PronounAndFixedPhraseRules(s) || PossessiveAndPhraseRules(s) || AlignmentAndClassRules(s);
}

}  // namespace kelvor::fien
