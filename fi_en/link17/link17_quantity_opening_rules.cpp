// Link 17's fifth group, first half: plural verbs after a noun, "full of",
// "maksan", quantities, "per cent", genitive modifiers, the noun that opens
// the sentence, comparatives after "the other", "yhteen", "arrested" and
// subject pronouns.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The noun that opens the sentence: plural, genitive mark, capital, "01".
void OpeningNoun(State& s) {
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
  SetCur(s, UpperFirst(Cur(s)));
  s.CodeString = u"01";
}

}  // namespace

bool Link17QuantityAndOpeningRules(State& s) {
  if (const RuleScope acts601(s);
      acts601.When(Rule(s, kProc, 601,
                        [&] {
                          return s.PreviousClass == kClassNoun && s.CurrentClass == kClassVerb &&
                                 s.TargetIndex > 2 && s.token(0) == s.Headword;
                        }) &&
                   InRange([&] { return s.PreviousHeadword == s.token(-2); })))
    s.PluralFlag = 1;
  // "full" is looked for in the previous word's slot (the source position
  // would miss it after any merge).
  if (const RuleScope acts602(s); acts602.When(Rule(s, kProc, 602,
                                                    [&] {
                                                      return s.PendingWord.empty() &&
                                                             s.PluralFlag > 0 &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.TargetIndex > 2;
                                                    }) &&
                                               s.slot(-2) == u"full"))
    s.setSlot(-2, u"full of");
  if (const RuleScope acts603(s);
      acts603.When(Rule(s, kProc, 603,
                        [&] {
                          return s.TargetIndex > 2 &&
                                 (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier);
                        }) &&
                   InRange([&] {
                     return LowerIs(s.token(-2), u"maksan") && LowerIs(s.slot(-2), u"liver");
                   }))) {
    s.setSlot(-2, u"i pay");
    SetCodeRel(s, -2, u"03");
  }
  if (const RuleScope acts604(s); acts604.When(Rule(s, kProc, 604,
                                                    [&] {
                                                      return CodesEnd(s, u"05") &&
                                                             s.PendingWord.empty() &&
                                                             s.CurrentClass == kClassNoun;
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kMarkNumeral; })))
    s.PluralFlag = 1;
  if (const RuleScope acts605(s); acts605.When(
          Rule(s, kProc, 605, [&] { return CodesEnd(s, u"8801") && s.PendingWord == u"from"; }) &&
          InRange([&] { return s.mark(-4, 4) == u"pcg1"; })))
    s.PendingWord = u"of";
  if (const RuleScope acts606(s); acts606.When(
          Rule(s, kProc, 606, [&] { return CodesEnd(s, u"05") && Cur(s) == u"per cent"; }) &&
          InRange([&] { return NumericValue(s.slot(-2)) > 0; }))) {
    FoldIntoPrevious(s, s.slot(-2) + u" per cent");
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, u"pc");
    return true;
  }
  if (const RuleScope acts607(s); acts607.When(Rule(s, kProc, 607,
                                                    [&] {
                                                      return CodesEnd(s, u"8801") &&
                                                             s.CurrentClass == kClassModifier &&
                                                             s.genitive(0) > 0;
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) > 0; }))) {
    SetMarkRel(s, -2, kNoMark);
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               NotUpperStart(s.token(2));
      })) {
    OpeningNoun(s);
    return true;
  }
  if (const RuleScope acts609(s);
      acts609.When(Rule(s, kProc, 609,
                        [&] {
                          return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
                                 EndsWith(s.token(0), u"mmin") && s.token(1) != u" ";
                        }) &&
                   InRange([&] { return StartsWith(s.slot(-2), u"the other "); }))) {
    FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
    return true;
  }
  if (auto act610 = Rule(s, kProc, 610, [&] { return s.token(4) == u"yhteen" && Cur(s) == u"take"; })) {
    SetCur(s, u"clash");
    s.setToken(4, u"");
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.token(0), u"n") && s.PendingWord == u"to" && s.PreviousPluralFlag > 0;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act612 = Rule(s, kProc, 612, [&] { return Cur(s) == u"arrested"; })) {
    ReadAsPerfectParticiple(s, u"arrest");
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return IsEntryOf(u" i you we they he she it ", Cur(s)) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassSubjectPronoun;
  return false;
}

}  // namespace kelvor::fien
