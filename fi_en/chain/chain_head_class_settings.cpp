// Chain-head rules that settle the class of the current word before the
// phrase-building rules look at it: numbers as modifiers, the genitive-form
// class 4 as a genitive noun or modifier, fixed adpositions as class 81; and
// the tracked possessive kept in step with the translation.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Numbers and genitive forms; true when a rule stopped.
bool NumberAndGenitiveClasses(State& s) {
  if (auto act801 = Rule(s, kProc, 801,
           [&] { return NumericValue(Cur(s)) > 0 && s.CurrentClass != kClassGenitiveEntry; }))
    s.CurrentClass = kClassModifier;
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return EndsWith(s.token(0), u"lisen") && s.CurrentClass == kClassGenitiveEntry;
      })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act803 = Rule(s, kProc, 803, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act804 = Rule(s, kProc, 804, [&] { return Cur(s) == u"laiho" && NotUpperStart(s.TypedWord); })) {
    SetCur(s, u"slim");
    s.CurrentClass = kClassModifier;
  }
  if (auto act805 = Rule(s, kProc, 805, [&] { return Cur(s) == u"is suspected"; })) {
    return FinishAsPastParticiple(s);
  }
  return false;
}

// Possessives, capitals and adpositions; true when a rule stopped.
bool PossessiveAndAdpositionClasses(State& s) {
  if (auto act806 = Rule(s, kProc, 806,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" his ", u" her "));
  if (auto act807 = Rule(s, kProc, 807, [&] { return Contains(Cur(s), u" its "); })) s.TrackedPossessive = u"its";
  if (auto act808 = Rule(s, kProc, 808, [&] { return Contains(Cur(s), u" his "); })) s.TrackedPossessive = u"his";
  if (auto act809 = Rule(s, kProc, 809, [&] { return EndsWith(Cur(s), u" with") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" with", u""));
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return EndsWith(Cur(s), u" all") && StartsWith(s.TypedWord, u"ko"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" all", u" size"));
  if (auto act811 = Rule(s, kProc, 811,
           [&] { return !Contains(Cur(s), u" ") && s.TypedWord == Upper(s.TypedWord); }))
    SetCur(s, Upper(Cur(s)));
  if (auto act812 = Rule(s, kProc, 812, [&] { return Cur(s) == u"alle"; })) {
    SetCur(s, u"under");
    s.CurrentClass = kClassModifier;
  }
  if (auto act813 = Rule(s, kProc, 813, [&] { return IsEntryOf(s.FinnishPostpositions, s.Headword); }))
    s.CurrentClass = kClassAdposition;
  if (auto act814 = Rule(s, kProc, 814, [&] { return Cur(s) == u"from the end of"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act815 = Rule(s, kProc, 815, [&] { return Cur(s) == u"in connection with"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act816 = Rule(s, kProc, 816, [&] { return Cur(s) == u"in connection"; })) {
    SetCur(s, u"in connection with");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act817 = Rule(s, kProc, 817, [&] { return Cur(s) == u"with which"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act818 = Rule(s, kProc, 818,
           [&] { return StartsWith(Cur(s), u"his ") && s.TrackedPossessive == u"their"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"their "));
  if (auto act819 = Rule(s, kProc, 819, [&] { return Len(Cur(s)) > 6 && EndsWith(Cur(s), u"koske"); }))
    SetCur(s, ReplaceAll(Cur(s), u"koske", u"koski"));
  if (auto act820 = Rule(s, kProc, 820,
           [&] { return s.PendingWord == u"to be more" && s.CurrentClass == kClassOther; }))
    s.CurrentClass = kClassModifier;
  return false;
}

}  // namespace

bool ClassSettingRules(State& s) {
  return NumberAndGenitiveClasses(s) || PossessiveAndAdpositionClasses(s);
}

}  // namespace kelvor::fien
