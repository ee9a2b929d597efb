// Link 17's seventh group, first half: genitives after a past tense or a
// verb phrase, negated passives ("will not be"), a pending "would",
// "easing", capitalised second nouns, first infinitives after a plural noun,
// "tapaa", possessive phrases with "his"/"her", genitive nouns, "people",
// "came"/"comes", several-word nouns and verbs, passives after "do" and "are"
// before a plural noun.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A subject and "do" before a passive, and the form of "be" they take.
struct DoBeforePassive {
  std::u16string_view with_do;
  std::u16string_view with_be;
};
constexpr DoBeforePassive kDoBeforePassive[] = {
    {u"i do", u"i am"},
    {u"you do", u"you are"},
    {u"we do", u"we are"},
};

// " do " or " does " inside the previous slot becomes " would ".
void WouldForDo(State& s) {
  for (const std::u16string_view form : {u" do ", u" does "}) {
    if (!Contains(s.slot(-2), form)) continue;
    s.setSlot(-2, ReplaceAll(s.slot(-2), form, u" would "));
    s.PendingWord.clear();
  }
}

// A verb of several words with the plural flag: only its first word takes
// the -s form.
void PluralVerbPhrase(State& s) {
  const std::u16string rest = CutFirstWord(Cur(s));
  SetCur(s, FirstWord(Cur(s)));
  PluraliseEnglishNoun(s);
  SetCur(s, Cur(s) + u" " + rest);
  AppendCode(s, u"03");
}

}  // namespace

bool Link17GenitiveAndAgreementRules(State& s) {
  if (const RuleScope acts801(s);
      acts801.When(Rule(s, kProc, 801,
                        [&] {
                          return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) > 0 && s.PluralFlag > 0;
                        }) &&
                   InRange([&] { return s.mark(-4, 4) == u"ptg1" && s.PreviousPluralFlag == 0; })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts802(s);
      acts802.When(Rule(s, kProc, 802,
                        [&] {
                          return LastLettersIn(u" ta tä ", s.token(0), 2) && s.VerbForm == 2 &&
                                 s.CurrentClass == kClassVerb && s.TargetIndex > 2;
                        }) &&
                   IsEntryOf(u" no not don't doesn't ", s.slot(-2)))) {
    s.setSlot(-2, u"will not be");
    SetCodeRel(s, -2, kCodeAbsorbed);
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    return true;
  }
  if (auto act803 = Rule(s, kProc, 803, [&] { return s.PendingWord == u"would" && s.TargetIndex > 2; }))
    WouldForDo(s);
  if (const RuleScope acts804(s); acts804.When(
          Rule(s, kProc, 804, [&] { return Cur(s) == u"demolishing" && s.TargetIndex > 2; }) &&
          (EndsWith(s.slot(-2), u"estriction") || EndsWith(s.slot(-2), u"estrictions"))))
    SetCur(s, u"easing");
  if (const RuleScope acts805(s);
      acts805.When(Rule(s, kProc, 805,
                        [&] {
                          return s.CodeString == u"01" && s.PreviousPendingWord.empty() &&
                                 !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) &&
                                 IsNounClass(s.CurrentClass);
                        }) &&
                   InRange([&] {
                     return s.genitive(-2) == 0 && !LowerIs(s.token(-2), s.PreviousHeadword);
                   })))
    s.CodeString = u"88";
  if (const RuleScope acts806(s); acts806.When(Rule(s, kProc, 806,
                                                    [&] {
                                                      return CodesEnd(s, u"01950301") &&
                                                             s.PreviousPluralFlag == 0 &&
                                                             s.PluralFlag == 0 && s.genitive(0) > 0;
                                                    }) &&
                                               s.genitive(-2) > 0)) {
    s.setGenitive(-2, 0);
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && s.CurrentClass == kClassVerb &&
               s.token(0) == s.Headword;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (const RuleScope acts808(s); acts808.When(
          Rule(s, kProc, 808,
               [&] { return Cur(s) == u"meet" && s.token(0) == u"tapaa" && s.TargetIndex > 2; }) &&
          s.mark(-2) == kMarkNumeral)) {
    SetCur(s, u"ways");
    s.CurrentClass = kClassName;
    s.PluralFlag = 1;
  }
  if (auto act809 = Rule(s, kProc, 809,
           [&] { return StartsWith(Cur(s), u"his ") || StartsWith(Cur(s), u"her "); })) {
    AppendCode(s, u"01");
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (const RuleScope acts810(s);
      acts810.When(Rule(s, kProc, 810,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) > 0 && BeginsWithCapital(s.CurrentToken);
                        }) &&
                   InRange([&] {
                     return StartsWith(s.slot(-2), u"her ") || StartsWith(s.slot(-2), u"his ");
                   }))) {
    SetCur(s, UpperFirst(Cur(s)));
    FoldWithSeparator(s);
    return true;
  }
  if (auto act811 = Rule(s, kProc, 811, [&] { return s.genitive(0) > 0; })) {
    s.setGenitive(0, 1);
    s.CurrentClass = kClassNoun;
  }
  if (auto act812 = Rule(s, kProc, 812, [&] { return EndsWith(LowerCased(Cur(s)), u"people"); }))
    s.TrackedPossessive = u"their";
  if (auto act813 = Rule(s, kProc, 813, [&] { return Cur(s) == u"came"; })) {
    ReadAsPastVerb(s, u"come");
  }
  if (auto act814 = Rule(s, kProc, 814, [&] { return Cur(s) == u"comes"; })) {
    return FinishWith(s, u"03");
  }
  if (const RuleScope acts815(s); acts815.When(Rule(s, kProc, 815,
                                                    [&] {
                                                      return s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             Contains(Cur(s), u" ");
                                                    }) &&
                                               s.Headword == Lower(Cur(s)) + u"n"))
    s.setGenitive(0, 1);
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && !s.CurrentToken.empty() &&
               Contains(u"aaää", Right(s.CurrentToken, 2)) &&
               s.PreviousPluralFlag == 0;
      }))
    s.PluralFlag = 1;
  if (const RuleScope acts817(s);
      acts817.When(Rule(s, kProc, 817,
                        [&] { return Cur(s) == u"from the beginning" && s.TargetIndex > 2; }) &&
                   InRange([&] { return s.token(-1) == u" -"; }))) {
    SetCur(s, u"vessel");
    s.CurrentClass = kClassNoun;
  }
  if (const RuleScope acts818(s); acts818.When(
          Rule(s, kProc, 818,
               [&] {
                 return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
               }) &&
          InRange([&] { return LastLettersIn(u" vat vät ", s.token(-2), 3); })))
    ClearMarks(s, s.TargetIndex - 4, 2);
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && Contains(Cur(s), u" ") &&
               s.PendingWord.empty();
      })) {
    PluralVerbPhrase(s);
    return true;
  }
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"8878") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !s.PendingWord.empty() && IsEntryOf(u" is are ", s.PendingWord);
      })) {
    for (const auto& row : kDoBeforePassive) {
      if (!LowerIs(s.slot(-4), row.with_do)) continue;
      s.setSlot(-4, row.with_be);
      s.PendingWord.clear();
    }
    if (s.PendingWord.empty()) {
      ConjugateEnglishVerb(s);
      AppendCode(s, u"03");
      return true;
    }
  }
  if (const RuleScope acts821(s); acts821.When(Rule(s, kProc, 821,
                                                    [&] {
                                                      return s.TargetIndex > 2 &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PluralFlag > 0;
                                                    }) &&
                                               LowerIs(s.slot(-2), u"is")))
    s.setSlot(-2, u"are");
  return false;
}

}  // namespace kelvor::fien
