// Link 17's fourth group, second half: "patch up", verbs after adverbs in
// -sti and after "not", genitives after an auxiliary and a modifier, "to be"
// phrases, perfects with "have", "pictures", a noun moved in front of a
// prepositional phrase, the "which has" clause, "she" for a female
// antecedent and fixed words ("people", "children", "other", "from them").
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A noun after a prepositional phrase and before punctuation goes in front of
// that phrase with its article; "is"/"are" in the first slot follow its
// number. Before a blank the noun is only coded.
void NounBeforePrepositionalPhrase(State& s) {
  const std::u16string article = ArticleForSlot(s, 0);
  MatchCapitalisationAndPlural(s);
  if (s.token(1) == u" ") {
    AppendCode(s, u"01");
    return;
  }
  if (LowerIs(s.slotAt(1), u"is") && article == u"the") s.setSlotAt(1, u"are");
  if (LowerIs(s.slotAt(1), u"are") && article != u"the") s.setSlotAt(1, u"is");
  FoldIntoPrevious(s, article + u" " + Cur(s) + u" " + s.slot(-2));
}

}  // namespace

bool Link17ClauseAndFixedWordRules(State& s) {
  if (const RuleScope acts521(s); acts521.When(Rule(s, kProc, 521,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.token(0) == u"paikkaa" &&
                                                             Cur(s) == u"place";
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kNoMark; }))) {
    SetCur(s, u"patch up");
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
  }
  if (const RuleScope acts522(s);
      acts522.When(Rule(s, kProc, 522,
                        [&] {
                          return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb &&
                                 s.token(0) == s.Headword;
                        }) &&
                   InRange([&] { return EndsWith(s.token(-2), u"sti"); }))) {
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts523(s); acts523.When(
          Rule(s, kProc, 523,
               [&] {
                 return CodesEnd(s, u"9505") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange([&] { return s.genitive(-2) == 0 && s.mark(-2) != kMarkGenitive; }))) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    return true;
  }
  if (const RuleScope acts524(s); acts524.When(
          Rule(s, kProc, 524, [&] { return s.PendingWord == u"to be" && s.TargetIndex > 2; }) &&
          StartsWith(s.slot(-2), u"to be "))) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    return true;
  }
  if (const RuleScope acts525(s); acts525.When(Rule(s, kProc, 525,
                                                    [&] {
                                                      return !StartsWith(Cur(s), u"be ") &&
                                                             s.TargetIndex > 2 &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 3;
                                                    }) &&
                                               EndsWith(s.slot(-2), u" am")))
    ReplaceInSlot(s, -2, u" am", u" have been");
  if (const RuleScope acts526(s); acts526.When(Rule(s, kProc, 526,
                                                    [&] {
                                                      return s.token(0) == s.Headword &&
                                                             s.TargetIndex > 2 &&
                                                             s.CurrentClass == kClassVerb;
                                                    }) &&
                                               EndsWith(s.slot(-2), u" not"))) {
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts527(s); acts527.When(
          Rule(s, kProc, 527,
               [&] {
                 return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange([&] { return s.token(-2) == u"kuvaa" && !Contains(s.slot(-2), u" "); }))) {
    s.setSlot(-2, u"pictures");
    SetCodeRel(s, -2, u"03");
  }
  if (const RuleScope acts528(s);
      acts528.When(Rule(s, kProc, 528,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 !s.PreviousPendingWord.empty();
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkPreposition && s.slot(-1) == u" "; }))) {
    NounBeforePrepositionalPhrase(s);
    return true;
  }
  if (const RuleScope acts529(s);
      acts529.When(Rule(s, kProc, 529, [&] { return CodesEnd(s, u"0101"); }) &&
                   RunTested(s, BuildWhichHasClause)))
    return true;
  if (const RuleScope acts530(s); acts530.When(Rule(s, kProc, 530,
                                                    [&] {
                                                      return s.TargetIndex > 4 &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2;
                                                    }) &&
                                               EndsWith(s.slot(-4), u" be")))
    ReplaceInSlot(s, -4, u" be", u" have");
  if (const RuleScope acts531(s); acts531.When(Rule(s, kProc, 531,
                                                    [&] {
                                                      return s.TargetIndex > 2 &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2;
                                                    }) &&
                                               Contains(s.slot(-2), u" am ")))
    ReplaceInSlot(s, -2, u" am ", u" have ");
  if (auto act532 = Rule(s, kProc, 532,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    ReplaceInSlot(s, 0, u"he ", u"she ");
  if (auto act533 = Rule(s, kProc, 533, [&] {
        return IsEntryOf(u" his her their its ", s.PreviousPendingWord) &&
               Cur(s) == u"to be taken advantage of by";
      })) {
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act534 = Rule(s, kProc, 534, [&] { return Cur(s) == u"people"; })) {
    s.CurrentClass = kClassName;
    s.PluralFlag = 1;
  }
  if (auto act535 = Rule(s, kProc, 535, [&] { return Cur(s) == u"children"; })) {
    ReadAsPluralNoun(s, u"child");
  }
  if (auto act536 = Rule(s, kProc, 536, [&] { return Cur(s) == u"other" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act537 = Rule(s, kProc, 537, [&] { return Cur(s) == u"great horned owl"; })) {
    SetCur(s, u"Huuhkaja");
    s.CurrentClass = kClassName;
  }
  if (auto act538 = Rule(s, kProc, 538,
           [&] { return Cur(s) == u"of them" && s.PreviousClass == kClassVerb; }))
    SetCur(s, u"from them");
  return false;
}

}  // namespace kelvor::fien
