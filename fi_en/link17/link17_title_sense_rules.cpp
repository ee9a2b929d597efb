// Link 17's third group, second half: participle marks after "to have",
// genitives after "to have", a title before a capitalised name, homographs
// ("taloutta", "jätti", "kimppuun"), "without" as a modifier, the English
// genitive with "'s", " for" after "wait", "yhä on", compound ellipses, nouns
// before postpositions, words before a comma, "by" with an -ing form,
// modifiers before "years" and capitalised words before capitalised words.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A title before a capitalised name: the noun phrase is completed, and when
// that changed the slot, the pending word goes in front.
bool TitleBeforeName(State& s) {
  const std::u16string before = Cur(s);
  CompleteNounPhrase(s);
  const std::u16string cur = Cur(s);
  const bool small = !cur.empty() && UpperChar(cur.front()) != cur.front();
  if (cur != before && !s.PendingWord.empty()) {
    SetCur(s, s.PendingWord + (small ? u" the " : u" ") + cur);
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  return false;
}

// A capitalised owner marked "g1" before the current modifier takes the
// English genitive; with a pending word the phrase is finished here.
bool EnglishGenitive(State& s) {
  const std::u16string suffix = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
  if (!InRange([&] {
        return BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive && s.slot(-1) == u" ";
      }))
    return false;
  MergeAndGoOn(s, s.slot(-2) + suffix + u" " + Cur(s));
  if (s.PendingWord.empty()) return false;
  SetCur(s, s.PendingWord + u" " + Cur(s));
  SetMarkRel(s, 0, kMarkPreposition);
  AppendCode(s, u"05");
  return true;
}

}  // namespace

bool Link17TitleAndSenseRules(State& s) {
  if (auto act421 = Rule(s, kProc, 421,
           [&] { return CodesEnd(s, u"0103") && s.PreviousPendingWord == u"to have"; }))
    SetMarkRel(s, -2, kMarkPastParticiple);
  if (const RuleScope acts422(s); acts422.When(Rule(s, kProc, 422,
                                                    [&] {
                                                      return s.genitive(0) > 0 &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             CodesEnd(s, u"0103");
                                                    }) &&
                                               StartsWith(s.slot(-2), u"to have "))) {
    ReplaceInSlot(s, -2, u"to have ", u"");
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
    s.setGenitive(-2, 1);
  }
  if (const RuleScope acts423(s); acts423.When(
          Rule(s, kProc, 423,
               [&] {
                 return IsEntryOf(s.TitleWords, s.token(0)) && s.token(1) == u" " &&
                        s.PendingWord.empty();
               }) &&
          InRange([&] { return NumericValue(s.token(2)) == 0 && BeginsWithCapital(s.token(2)); }) &&
          TitleBeforeName(s)))
    return true;
  if (const RuleScope acts424(s); acts424.When(
          Rule(s, kProc, 424, [&] { return IsNounClass(s.CurrentClass) && s.TargetIndex > 2; }) &&
          s.mark(-2) == kMarkNumeral && Cur(s) == u"economy" && s.token(0) == u"taloutta")) {
    SetCur(s, u"home");
    s.PluralFlag = 1;
  }
  if (const RuleScope acts425(s); acts425.When(Rule(s, kProc, 425,
                                                    [&] {
                                                      return s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.TargetIndex > 2;
                                                    }) &&
                                               LowerIs(s.slot(-2), u"without")))
    SetCodeRel(s, -2, u"05");
  if (auto act426 = Rule(s, kProc, 426, [&] { return s.genitive(0) > 0 && CodesEnd(s, u"01"); })) {
    if (Contains(s.slot(-2), u"' ")) SetCodeRel(s, -2, kCodeAbsorbed);
    if (Contains(s.slot(-2), u"'s  ")) SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (const RuleScope acts427(s);
      acts427.When(Rule(s, kProc, 427,
                        [&] { return CodesEnd(s, u"8801") && s.CurrentClass == kClassModifier; }) &&
                   EnglishGenitive(s)))
    return true;
  if (const RuleScope acts428(s);
      acts428.When(Rule(s, kProc, 428,
                        [&] {
                          return s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 IsNounClass(s.CurrentClass) && CodesEnd(s, u"03");
                        }) &&
                   IsEntryOf(u" wait waits waited waiting ", s.slot(-2))))
    s.setSlot(-2, s.slot(-2) + u" for");
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"giant" && s.token(0) == u"jätti";
      })) {
    SetCur(s, u"left");
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (const RuleScope acts430(s); acts430.When(
          Rule(s, kProc, 430,
               [&] { return s.CurrentClass == kClassModifier && CodesEnd(s, u"01"); }) &&
          InRange([&] { return StartsWith(s.token(-2), u"j") && s.slot(-2) == u"giant"; })))
    s.setSlot(-2, u"left");
  if (const RuleScope acts431(s); acts431.When(
          Rule(s, kProc, 431, [&] { return s.SourceTokenCount > 5 && s.CodeString == u"01"; }) &&
          InRange([&] {
            return s.token(1) == u" " && s.tokenAt(s.SourceTokenCount - 3) == u"yhä" &&
                   s.tokenAt(s.SourceTokenCount - 1) == u"on";
          }) &&
          GetMarkAt(s, 1) == kNoMark)) {
    s.setSlotAt(1, u"there is still " + s.slotAt(1));
    s.setTokenAt(s.SourceTokenCount - 3, u"");
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return s.token(1) == u"- " && s.token(2) == u"ja" && IsNounClass(s.CurrentClass) &&
               CodesEnd(s, u"01");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts433(s);
      acts433.When(Rule(s, kProc, 433,
                        [&] {
                          return IsEntryOf(s.FinnishPostpositions, s.token(2)) &&
                                 s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
                                 CodesEnd(s, u"01") && s.token(1) == u" " && s.genitive(0) == 0;
                        }) &&
                   s.genitive(-2) == 0)) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    return true;
  }
  // A noun with a pending word, or a word of class 9, before a comma: the
  // previous word, unless it carries a preposition, is absorbed.
  if (const RuleScope acts434(s); acts434.When(
          Rule(s, kProc, 434,
               [&] {
                 return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2;
               }) ||
          Rule(s, kProc, 43402,
               [&] { return s.CurrentClass == kClassOther && s.TargetIndex > 2; }))) {
    if (s.mark(-2) != kMarkPreposition && s.slot(-1) == u", ") SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act435 = Rule(s, kProc, 435, [&] {
        return StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing") && CodesEnd(s, u"01");
      })) {
    s.setSlot(-2, Cur(s) + u" " + s.slot(-2));
    s.setSeparator(u", ");
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act436 = Rule(s, kProc, 436, [&] {
        return s.tokenAt(s.SourceTokenCount - 1) == u"kimppuun" && s.HeldVerb == u"attack";
      }))
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  if (const RuleScope acts437(s);
      acts437.When(Rule(s, kProc, 437,
                        [&] { return s.CurrentClass == kClassModifier && s.TargetIndex > 2; }) &&
                   EndsWith(s.slot(-2), u"years")))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2)) && NumericValue(s.token(2)) == 0;
      })) {
    CompleteNounPhrase(s);
    if (s.CurrentClass == kClassPhrase && s.TargetIndex == 1) {
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::fien
