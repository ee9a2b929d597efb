// The closing rules of link 7: prepositional phrases linked to the word
// before them, merges of capitalised genitives, names joined by "and" and
// words after a hyphen, articles and prepositions before nouns, verbs after a
// pronoun, a modifier or a modal, the -massa/-mässä progressive, quantity
// nouns that take "of", approximate and exact clock times, the possessive
// turned into a subject and a modal verb that takes over the negation.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

constexpr char16_t kModals[] = u" can could would should ";
constexpr char16_t kQuantityNouns[] =
    u" bit dozens series couple millions hundreds thousands amount rest remainder part some "
    u"majority piece group handful cupful tankful full ";

// The word of slot -2 that a quantity noun stands as: the whole slot lower
// case when it is one word, else what follows its first word.
std::u16string QuantityWordBefore(const State& s) {
  const std::u16string before = s.slot(-2);
  return HasBlank(before) ? Trim(CutFirstWord(before)) : Lower(before);
}

// Prepositional links, merges, verbs and the progressive.
bool Link7ClosingMergeRules(State& s) {
  if (const RuleScope acts801(s); acts801.When(
          Rule(s, kProc, 801,
               [&] {
                 return CodesEnd(s, u"88") && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
                        (StartsWith(Cur(s), u"with ") || IsCasePreposition(s, FirstWord(Cur(s))));
               }) &&
          RunTested(s, LinkToPreviousWord)))
    return true;
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive &&
               !HasBlank(s.slot(-2)) && BeginsWithCapital(s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"01");
    if (!s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + u" the " + Cur(s));
      SetMarkRel(s, 0, kMarkPreposition);
    }
    return true;
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndingInList(u" vat vät ", s.CurrentToken, 3) && EndsWith(Cur(s), u"ing");
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"0301") && s.genitive(0) > 0 &&
               InWordList(s.FinnishPostpositions, s.token(2)) && s.mark(-2) == kMarkGenitive;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.HeldPhraseVerb.empty() && s.HeldVerb.empty() && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.token(0) == s.Headword && s.HeldPhraseVerb.empty() &&
               s.HeldVerb.empty() && InWordList(u" he she it ", s.slot(-2));
      })) {
    // The plural ending of the noun builder serves as the third-person -s.
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.IngFormFlag == 1 &&
               EndingInList(u" massa mässä ", s.CurrentToken, 5);
      })) {
    const std::u16string_view auxiliary = s.PreviousPluralFlag > 0 ? u"are " : u"is ";
    MakeIngForm(s);
    SetCur(s, std::u16string(auxiliary) + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.TargetIndex > 3 && s.PreviousPendingWord.empty() && s.token(1) == u" " &&
               CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.TypedWord) && InWordList(s.FinnishPostpositions, s.token(2));
      }))
    AbsorbPrevious(s);
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               InWordList(s.FinnishPostpositions, s.token(2)) && EndsWith(s.slot(-2), u" and");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"0588") && s.genitive(0) > 0 && s.mark(-4) == kMarkGenitive &&
               s.slot(-2) == u"and";
      }))
    SetCodeRel(s, -4, u"01");
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return CodesEnd(s, u"019503") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-6, 6) == u"g1  pp";
      })) {
    std::u16string article;
    if (s.token(0) == s.Headword) ChooseArticleForSlot(s, s.TargetIndex, article);
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    if (!article.empty()) s.setSlot(-2, article + u" " + s.slot(-2));
    return true;
  }
  if (const RuleScope acts812(s); acts812.When(Rule(s, kProc, 812,
                                                    [&] {
                                                      return CodesEnd(s, u"01950305") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark;
      })) {
    const std::u16string_view joint = BeginsWithCapital(s.TypedWord) ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  return false;
}

// Quantities, clock times, possessives and modals.
bool Link7ClosingQuantityRules(State& s, Link7Run& run) {
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkNumeral &&
               Contains(s.slot(-2), u"year-old");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act815 = Rule(s, kProc, 815, [&] { return StartsWith(Cur(s), u"to have been "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act816 = Rule(s, kProc, 816,
           [&] { return EndsWith(s.PendingWord, u" his") || EndsWith(s.PendingWord, u" her"); })) {
    if (EndsWith(s.PendingWord, u" his"))
      s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u"");
    if (EndsWith(s.PendingWord, u" her"))
      s.PendingWord = ReplaceWholeWords(s.PendingWord, u" her", u"");
  }
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !CodesEnd(s, u"0188");
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act818 = Rule(s, kProc, 818, [&] { return Cur(s) == u"ample" && EndsInDigit(s.token(2)); })) {
    // "runsaat 20": "well over 20".
    return FinishAsNumeralPhrase(s, u"well over ");
  }
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb &&
               s.CurrentClass < kClassFormReading6 && s.PendingWord.empty() && Cur(s) != u"clock" &&
               InWordList(kQuantityNouns, QuantityWordBefore(s));
      }))
    s.setSlot(-2, s.slot(-2) + u" of");
  if (auto act820 = Rule(s, kProc, 820, [&] { return s.TargetIndex > 2 && InWordList(s.NumberWords, Cur(s)); })) {
    if (LowerIs(s.slot(-2), u"ample")) s.setSlot(-2, u"well over");
    if (LowerIs(s.token(-2), u"runsaan")) SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.PluralFlag > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsNounClass(s.PreviousClass) && s.slot(-1) == u" -";
      })) {
    MergeWithBlank(s);
    s.setGenitive(0, 1);
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act824 = Rule(s, kProc, 824,
           [&] { return InWordList(s.NumberWords, Cur(s)) && s.token(2) == u"aikoihin"; })) {
    // "viiden aikoihin": "about five o'clock".
    SetCur(s, u"about " + Cur(s) + u" o'clock");
    s.SourceIndex += 2;
    AppendCode(s, kCodeAbsorbed);
    if (s.token(2) == u"jälkeen") {
      SetCur(s, u"after " + Cur(s));
      s.SourceIndex += 2;
    }
    return true;
  }
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return s.TargetIndex > 2 && InWordList(u" day week month year ", Cur(s)) &&
               s.PendingWord.empty() && s.slot(-2) == u"only" && s.token(2) == u"verran";
      })) {
    FoldIntoPrevious(s, u"only about a " + Cur(s));
    s.SourceIndex += 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return Cur(s) == u"was left"; })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act827 = Rule(s, kProc, 827, [&] { return Cur(s) == u"front" && s.CurrentToken == u"edustaa"; })) {
    SetCur(s, u"represent");
    s.CurrentClass = kClassVerb;
  }
  if (auto act828 = Rule(s, kProc, 828, [&] { return CodesEnd(s, u"98"); })) TurnPossessiveIntoSubject(s);
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.slot(-2) == u"former";
      }))
    s.setSlot(-2, u"even");
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"g1  " && EndsWith(s.slot(-2), u" by");
      })) {
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" by", u""));
  }
  if (const RuleScope acts831(s); acts831.When(Rule(s, kProc, 831,
                                                    [&] {
                                                      return s.CodeString == u"01950301" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             GetMarkAt(s, 1, 8) == u"g1  ppg1";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return s.TargetIndex > 2 && Len(Cur(s)) >= 1 && Len(Cur(s)) <= 2 &&
               ReadsAsPositiveNumber(Cur(s)) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               InWordList(u" klo kello ", s.token(-2)) && s.slot(-2) == u"at";
      })) {
    SetCur(s, Cur(s) + u" o'clock");
    AppendCode(s, kCodeAbsorbed);
    s.setSeparator(u", ");
    if (s.token(2) == u"jälkeen") {
      SetCur(s, u"after " + Cur(s));
      s.SourceIndex += 2;
    }
    return true;
  }
  if (auto act833 = Rule(s, kProc, 833, [&] {
        return run.NegationSlot == 0 && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 3 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               !s.PreviousPendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act834 = Rule(s, kProc, 834, [&] {
        return s.TargetIndex > 2 && run.NegationSlot > 0 && InWordList(kModals, Cur(s));
      })) {
    EmptyNegationSlot(s, run.NegationSlot);
    SetCur(s, Cur(s) + u" not");
    return FinishWith(s, u"95");
  }
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.slot(-2) == u"can be";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return s.TargetIndex > 2 && FirstCodeSlot(s, kCodeNegation) == 0 &&
               InWordList(kModals, s.slot(-2)) && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace

bool Link7ClosingRules(State& s, Link7Run& run) {
  if (Link7ClosingMergeRules(s)) return true;
  return Link7ClosingQuantityRules(s, run);
}

}  // namespace kelvor::fien
