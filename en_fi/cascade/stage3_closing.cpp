// The closing rules of the last stage, just before the default coding: a
// numeral joined to its noun, "ja"/"tai" joins, plural marks, pronoun and
// copula classes, "to" and "from" slots put before a noun, and the
// look-ahead that turns "be going" before "to" and a verb into "aikoa".
#include <string_view>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// A placeholder preposition takes the current slot, and the word moves on
// two slots; the placeholder is coded at once.
void PrepositionBeforeWord(State& s, std::u16string_view preposition) {
  const std::u16string kept = Cur(s);
  SetCur(s, preposition);
  InsertAfter(s, kept);
  AppendCode(s, u"90");
}

}  // namespace

void LookAheadGoingTo(State& s) {
  Trial trial(s);
  const std::u16string key = s.LookupKey;
  s.LookupKey = s.token(4);
  s.PossessiveBeforeFlag = 0;
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  const bool verb_follows = s.FoundFlag > 0 && s.CurrentClass == kClassVerb;
  // The word looked up leaves no trace; only a verb after "to" turns the
  // slot into a form of "aikoa", with its class.
  if (s.FoundFlag > 0) trial.Undo();
  s.LookupKey = key;
  if (verb_follows) RewriteGoingTo(s);
}

void ClosingRules(State& s) {
  if (auto act1901 = Rule(s, kProc, 1901, [&] {
        return (CodesEnd(s, u"0302") || CodesEnd(s, u"0301")) &&
               IsNounClass(s.CurrentClass) && NumericValue(s.slot(-2)) > 0;
      })) {
    const int genitive = s.genitive(0);
    const int t = s.TargetIndex;
    MergeWithBlank(s);
    if (s.mark(0) == kMarkNumeral) SetMarkAt(s, s.TargetIndex, kNoMark);
    if (genitive > 0) {
      SetMarkAt(s, s.TargetIndex, kMarkGenitive);
      s.setGenitiveAt(t, 0);
    }
    s.CurrentClass = kClassNoun;
  }
  if (auto act1902 = Rule(s, kProc, 1902, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" ja tai ", s.slot(-2));
      }))
    MergeWithBlank(s);
  if (auto act1903 = Rule(s, kProc, 1903, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"että";
      })) {
    s.setSlot(-2, u"joka");
    s.PluralFlag = 1;
  }
  if (auto act1904 = Rule(s, kProc, 1904, [&] { return s.CurrentClass == kClassVerb && s.PluralFlag == 1; }))
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
  if (auto act1905 = Rule(s, kProc, 1905, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      }))
    s.VerbForm = 2;
  if (auto act1906 = Rule(s, kProc, 1906, [&] { return Cur(s) == u"is" && s.token(0) == u"on"; })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act1907 = Rule(s, kProc, 1907, [&] { return IsEntryOf(u" ei eivät ", Cur(s)); }))
    s.CurrentClass = kClassNegation;
  if (auto act1908 = Rule(s, kProc, 1908, [&] {
        return IsNounClass(s.CurrentClass) && InWordList(s.NumberWords, s.CurrentToken);
      }))
    s.CurrentClass = kClassModifier;
  if (auto act1909 = Rule(s, kProc, 1909, [&] { return EndsWith(Cur(s), u" menossa") && s.token(2) == u"to"; }))
    LookAheadGoingTo(s);
  if (auto act1910 = Rule(s, kProc, 1910, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.CapitalisedWord > 0 &&
               IsEntryOf(u" rouva herra ", s.slot(-2));
      })) {
    CapitaliseCurrent(s);
    s.setSlot(-2, UpperFirst(s.slot(-2)));
    MergeWithBlank(s);
    s.CurrentClass = kClassNoun;
  }
  if (auto act1911 = Rule(s, kProc, 1911, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag > 0;
      })) {
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    s.CurrentClass = kClassNoun;
  }
  if (auto act1912 = Rule(s, kProc, 1912, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      })) {
    s.VerbForm = 3;
    SetMarkAt(s, s.TargetIndex, u"p3");
    s.CurrentClass = kClassVerb;
  }
  if (auto act1913 = Rule(s, kProc, 1913,
           [&] { return CodesEnd(s, u"900505") && IsNounClass(s.CurrentClass); }))
    s.CodeString.back() = u'1';
  if (auto act1914 = Rule(s, kProc, 1914, [&] { return s.TargetIndex > Len(s.CodeString) + 1; })) {
    const int next = static_cast<int>(Len(s.CodeString)) + 1;
    s.setSlotAt(next, Cur(s));
    s.TargetIndex = next;
  }
  if (auto act1915 = Rule(s, kProc, 1915, [&] {
        return s.TargetIndex > 4 &&
               GetCodeAt(s, s.TargetIndex - 4) + GetCodeAt(s, s.TargetIndex - 2) == u"0190" &&
               s.slot(-2) == u"of";
      })) {
    if (IsNounClass(s.CurrentClass)) SetCodeAt(s, s.TargetIndex - 2, u"91");
    if (s.CurrentClass == kClassModifier) SetCodeAt(s, s.TargetIndex - 2, u"91");
  }
  if (auto act1916 = Rule(s, kProc, 1916, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
      }))
    SetMarkAt(s, s.TargetIndex - 2, kMarkPlural);
  if (auto act1917 = Rule(s, kProc, 1917, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.mark(-2) != kMarkNumeral;
      }))
    SetMarkAt(s, s.TargetIndex - 2, kMarkPlural);
  if (auto act1918 = Rule(s, kProc, 1918,
           [&] { return IsEntryOf(u" minun sinun meidän heidän hänen sen ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act1919 = Rule(s, kProc, 1919, [&] { return IsEntryOf(u" minä sinä me he hän se ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act1920 = Rule(s, kProc, 1920, [&] { return Cur(s) == u"on"; }))
    s.CurrentClass = kClassPendingPreposition;
  if (auto act1921 = Rule(s, kProc, 1921, [&] {
        return s.SourceIndex > 2 && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               (LowerIs(s.slot(-2), u"menossa") ||
                IsEntryOf(u" leave leaves leaving left ", s.token(-2)));
      })) {
    if (LowerIs(s.slot(-2), u"menossa")) {
      InsertAfter(s, u"to");
      AppendCode(s, kCodeAbsorbed);
      s.CurrentClass = kClassPendingPreposition;
    }
    if (IsEntryOf(u" leave leaves leaving left ", s.token(-2))) PrepositionBeforeWord(s, u"from");
  }
  if (auto act1922 = Rule(s, kProc, 1922, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" puhua kertoa ", s.slot(-2));
      }))
    PrepositionBeforeWord(s, u"to");
  if (auto act1923 = Rule(s, kProc, 1923, [&] { return IsEntryOf(u" is are was were oli ovat ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
}

}  // namespace kelvor::enfi
