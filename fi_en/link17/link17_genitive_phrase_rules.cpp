// Link 17's second group, second half: nouns in -laiset, "still" with a
// passive participle, the possessive inside the current slot, a figure with a
// number word, participles with " by", plurals after a quantity, a genitive or
// prepositional phrase moved behind its modifier and noun, genitive nouns,
// "own", a capitalised word left as typed and a needless "to be".
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The modifier and noun (slots -2 and 0) rebuilt with the phrase in slot -4
// into slot -4, which takes code "88" and no marks; a blank separator after
// the word becomes a comma.
void MovePhraseBehind(State& s, std::u16string_view joint) {
  MatchCapitalisationAndPlural(s);
  s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + std::u16string(joint) + s.slot(-4));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex, 2);
  if (s.token(1) == u" ") s.setSeparator(u", ");
}

}  // namespace

bool Link17GenitivePhraseRules(State& s) {
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return LastLettersIn(u" laiset läiset ", s.token(0), 6) && s.PluralFlag > 0 &&
               s.CurrentClass == kClassModifier;
      })) {
    s.CurrentClass = kClassNoun;
    s.LastLookupClass = kClassNoun;
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    if (s.slot(-4) == u"is still") s.setSlot(-4, u"has still");
    if (s.slot(-4) == u"are still") s.setSlot(-4, u"have still");
  }
  if (auto act318 = Rule(s, kProc, 318, [&] {
        const std::u16string cur = Cur(s);
        return Contains(cur, u" his ") || Contains(cur, u" her ") || Contains(cur, u" its ");
      }))
    ApplyTrackedPossessive(s);
  if (const RuleScope acts319(s); acts319.When(
          Rule(s, kProc, 319,
               [&] {
                 return s.genitive(0) == 0 && CodesEnd(s, u"05") && s.PendingWord.empty() &&
                        IsEntryOf(s.NumberWords, Cur(s));
               }) &&
          InRange([&] { return s.mark(-2) == kNoMark && NumericValue(s.token(-2)) > 0; }))) {
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (const RuleScope acts320(s); acts320.When(Rule(s, kProc, 320,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2 &&
                                                             EndsWith(Cur(s), u" by");
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) > 0; }))) {
    ReplaceInSlot(s, 0, u" by", u"");
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
  }
  if (const RuleScope acts321(s); acts321.When(Rule(s, kProc, 321,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.CurrentClass == kClassVerb &&
                                                             EndsWith(Cur(s), u" by");
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) > 0; }))) {
    return FinishAsPastParticiple(s);
  }
  if (const RuleScope acts322(s); acts322.When(Rule(s, kProc, 322,
                                                    [&] {
                                                      return CodesEnd(s, u"05") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kMarkNumeral; })))
    s.PluralFlag = 1;
  const auto noun_after_modifier = [&] {
    return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
           s.PendingWord.empty();
  };
  if (const RuleScope acts323(s); acts323.When(Rule(s, kProc, 323, noun_after_modifier) &&
                                               InRange([&] { return s.slot(-1) != u" "; })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts324(s);
      acts324.When(Rule(s, kProc, 324, noun_after_modifier) && InRange([&] {
                     return s.mark(-4, 4) == u"g1  " && s.slot(-3) == u" " && s.slot(-1) == u" ";
                   }))) {
    MovePhraseBehind(s, u" of the ");
    return true;
  }
  if (const RuleScope acts325(s);
      acts325.When(Rule(s, kProc, 325, noun_after_modifier) && InRange([&] {
                     const std::u16string window = s.mark(-4, 4);
                     return s.slot(-1) == u" " && (window == u"pr  " || window == u"prNu");
                   }))) {
    MovePhraseBehind(s, u" ");
    return true;
  }
  if (const RuleScope acts326(s); acts326.When(Rule(s, kProc, 326,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.CurrentClass == kClassNoun &&
                                                             s.genitive(0) > 0;
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kNoMark; }))) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (const RuleScope acts327(s); acts327.When(Rule(s, kProc, 327,
                                                    [&] {
                                                      return CodesEnd(s, u"05") &&
                                                             IsPossessiveWord(s.PendingWord) &&
                                                             IsNounClass(s.CurrentClass);
                                                    }) &&
                                               InRange([&] { return s.slot(-2) == u"own"; }))) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (const RuleScope acts328(s);
      acts328.When(Rule(s, kProc, 328,
                        [&] {
                          return BeginsWithCapital(s.token(0)) && SameLower(Cur(s), s.token(0)) &&
                                 NumericValue(Cur(s)) == 0;
                        }) &&
                   InRange([&] {
                     return BeginsWithCapital(s.token(2)) && NumericValue(s.token(2)) == 0;
                   }))) {
    const std::u16string before = Cur(s);
    s.LookupKey = Lower(s.token(2));
    CompleteNounPhrase(s);
    if (Cur(s) != before && !s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      AppendCode(s, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n") &&
               CodesEnd(s, u"03");
      })) {
    ReplaceInSlot(s, 0, u"to be ", u"");
    ReadAsGenitiveModifier(s);
  }
  return false;
}

}  // namespace kelvor::fien
