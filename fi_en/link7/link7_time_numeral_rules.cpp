// Link-7 rules for time phrases (a clock time "up to", "vuoden" with a year,
// "until the year", "after" behind a clock time), persons and nouns after a
// numeral, possessive suffixes joined with the possessive before them,
// participle attributes rebuilt as clauses, and "the" before a noun after a
// verb.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

bool IsPossessiveSuffixedToken(std::u16string_view word) {
  return EndingInList(u" nsa nsä ", word, 3);
}

// Clock times, years, numerals, possessive suffixes and participle clauses.
bool Link7TimeNumeralOpeningRules(State& s, Link7Run&) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return StartsWith(Cur(s), u"At ") && s.token(2) == u"asti" && s.SourceIndex > 2 &&
               s.token(-2) == u"kello";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"At ", u"up to "));
    s.SourceIndex += 2;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return Cur(s) == u"they" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"to be ");
      }))
    SetCur(s, u"them");
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.slot(-2) == u"is coming";
      }))
    s.setSlot(-2, u"will come");
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"010305") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-6, 4) == u"  pt";
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return Cur(s) == u"for years" && EndsInDigit(s.token(2)) && s.token(4) == u"asti";
      })) {
    SetCur(s, u"until the year " + s.token(2));
    s.SourceIndex += 4;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"at the time" && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWithWordsBeforePrevious(s, u"at the time of the ");
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"from the beginning" &&
               ReadsAsPositiveNumber(s.token(-2));
      })) {
    // "5 alusta": vessels, not beginnings.
    s.PluralFlag = 1;
    s.CurrentClass = kClassNoun;
    SetCur(s, u"vessel");
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"05") && InWordList(u" person resident ", Cur(s)) &&
               ReadsAsPositiveNumber(s.token(-2));
      })) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309,
           [&] { return CodesEnd(s, u"98") && IsPossessiveSuffixedToken(s.CurrentToken); })) {
    MatchCapitalisationAndPlural(s);
    const int genitive = s.genitive(0);
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 2;
    s.PendingWord.clear();
    s.setGenitive(0, genitive);
    DropLastCode(s);
    return FinishWith(s, u"01");
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.slot(-2) == u"is nothing";
      }))
    s.setSlot(-2, u"there is no");
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    return FinishAsPluralAfterNumeral(s);
  }
  if (auto act312 = Rule(s, kProc, 312, [&] { return Cur(s) == u"to have left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"0103") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    if (InRange([&] { return s.mark(-4, 4) == u"prpp"; }) && RunTested(s, RewriteParticipleClause))
      return true;
    if (InRange([&] { return s.mark(-4, 4) == u"g1pp" && EndsWith(s.slot(-2), u" by"); }) &&
        RunTested(s, RewriteParticipleClause))
      return true;
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"010305") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    if (InRange([&] { return s.mark(-6, 4) == u"prpp"; }) && RunTested(s, RewriteParticipleClause))
      return true;
    if (InRange([&] { return s.mark(-6, 4) == u"g1pp" && EndsWith(s.slot(-4), u" by"); }) &&
        RunTested(s, RewriteParticipleClause))
      return true;
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    FiEn(s).FractionSlot = s.TargetIndex - 2;
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return s.CurrentToken == u"vuoden" && s.token(1) == u" " && EndsInDigit(s.token(2));
      })) {
    JoinNextSourceWord(s);
  }
  if (const RuleScope acts317(s); acts317.When(Rule(s, kProc, 317,
                                                    [&] {
                                                      return s.CodeString == u"019503" &&
                                                             s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             GetMarkAt(s, 1, 6) == u"pr  pp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return Cur(s) == u"after" && s.TargetIndex > 2 && EndsWith(s.slot(-2), u" o'clock");
      })) {
    FoldIntoPrevious(s, u"after " + s.slot(-2));
    return true;
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"01") && EndsInDigit(s.CurrentToken) && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && EndsWith(s.slot(-2), u" and");
      }))
    MergeWithBlank(s);
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PreviousPluralFlag == 0 && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"plenty of" && s.PreviousPluralFlag > 0;
      })) {
    return FinishWithWordsBeforePrevious(s, u"plenty of ");
  }
  return false;
}

// Hyphens, verbal nouns, comparisons, "does not", articles and numbers.
bool Link7TimeNumeralClosingRules(State& s, Link7Run&) {
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.token(1) == u"- " &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    if (s.token(2) == u"ja") {
      SetCur(s, Cur(s) + u" and");
      s.SourceIndex += 2;
    }
    return FinishWith(s, u"01");
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.CurrentToken, u"n") && s.PendingWord == u"to" &&
               IsNounClass(s.CurrentClass) && IsPossessiveSuffixedToken(s.token(-2));
      }))
    MergeWithBlank(s);
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.CurrentToken, u"misen") &&
               EndsWith(Cur(s), u"ing") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"year") && s.mark(-2) == kMarkNumeral;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"05") && s.token(2) == u"kuin" && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.genitive(0) == 0 &&
               s.mark(-2) == kNoMark;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + Cur(s) + u" as");
    s.SourceIndex += 2;
    return true;
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return CodesEnd(s, u"88") && s.CurrentToken == s.Headword && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && StartsWith(s.slot(-2), u"is not ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not ", u"does not "));
    return FinishWith(s, u"03");
  }
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return CodesEnd(s, u"88") && s.token(0) == s.CurrentToken &&
               ReadsAsPositiveNumber(s.token(2)) && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"03") && s.PendingWord.empty() && s.token(1) != u" " &&
               IsNounClass(s.CurrentClass);
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"0301") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kNoMark && !HasBlank(s.slot(-2));
      }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"over" && s.CurrentToken == u"yli" &&
               s.token(1) != u" " && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"over the " + s.slot(-2));
    return true;
  }
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"for" && EndsWith(s.CurrentToken, u"ksi") &&
               IsNounClass(s.CurrentClass) && StartsWith(Cur(s), u"to be ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act335 = Rule(s, kProc, 335, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               HasBlank(s.PendingWord) && FirstWord(s.PendingWord) == s.PreviousPendingWord &&
               InWordList(kPossessives, CutFirstWord(s.PendingWord));
      })) {
    // "in our house" + "in our garden": "in our house and garden" needs the
    // possessive once, after the shared preposition.
    s.setSlot(-2,
              ReplaceWholeWords(s.slot(-2), s.PreviousPendingWord + u" ", s.PendingWord + u" "));
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    return true;
  }
  if (auto act336 = Rule(s, kProc, 336, [&] {
        return CodesEnd(s, u"0301") && BeginsWithCapital(s.token(0)) && NumericValue(Cur(s)) == 0 &&
               IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive &&
               NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return CodesEnd(s, u"05") && InWordList(kPossessives, s.PendingWord) &&
               IsNounClass(s.CurrentClass) && EndingInList(u" lista listä ", s.token(-2), 5);
      }))
    MergeWithBlank(s);
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.CurrentClass == kClassNoun &&
               s.PluralFlag == 0 && ReadsAsPositiveNumber(s.token(-2)) && s.mark(-2) == kNoMark;
      })) {
    s.PluralFlag = 1;
    SetMarkRel(s, -2, kMarkNumeral);
  }
  if (auto act339 = Rule(s, kProc, 339, [&] { return CodesEnd(s, u"0103") && Cur(s) == u"one"; }))
    s.CurrentClass = kClassModifier;
  if (auto act340 = Rule(s, kProc, 340, [&] {
        return s.PreviousPendingWord == u"as" && !s.PendingWord.empty() && s.PendingWord != u"as" &&
               s.TargetIndex > 2;
      }))
    AbsorbPrevious(s);
  if (auto act341 = Rule(s, kProc, 341, [&] {
        return CodesEnd(s, u"03") && Cur(s) == u"bloom" && s.CurrentClass == kClassVerb;
      })) {
    ReadAsPluralNoun(s, u"flower");
  }
  if (auto act342 = Rule(s, kProc, 342, [&] {
        return Cur(s) == u"bloom" && s.token(1) != u" " && s.CurrentClass == kClassVerb;
      })) {
    ReadAsPluralNoun(s, u"flower");
  }
  if (auto act343 = Rule(s, kProc, 343, [&] { return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act344 = Rule(s, kProc, 344, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"was ") &&
               s.LastPluralNounSlot == s.TargetIndex - 2;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  if (auto act345 = Rule(s, kProc, 345, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndsInDigit(s.token(-2));
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    s.PluralFlag = 1;
  }
  if (auto act346 = Rule(s, kProc, 346, [&] {
        return ReadsAsPositiveNumber(Cur(s)) && CodesEnd(s, u"0588") && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4) == kMarkNumeral && s.slot(-2) == u"and";
      })) {
    return FinishJoinedWithAndFourBack(s);
  }
  return false;
}

}  // namespace

bool Link7TimeNumeralRules(State& s, Link7Run& run) {
  if (Link7TimeNumeralOpeningRules(s, run)) return true;
  return Link7TimeNumeralClosingRules(s, run);
}

}  // namespace kelvor::fien
