// Link-7 rules for the translation's own blanks and leading article,
// participle clauses after a genitive, "is", "has" and "was" after a plural
// subject, held verbs, hyphenated coordinations, degree words, numbers with
// "under", "over" or "about", weekdays and month dates, verbal nouns in
// -minen, genitive phrases, and where an earlier negative verb stands.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

constexpr char16_t kDegreeWords[] = u" under over about almost nearly ";
constexpr char16_t kPossessives[] = u" my your our their his her its ";

// A verbal noun after its genitive: the pending word, the -ing noun and the
// genitive form one absorbed slot.
struct VerbalNounRow {
  int rule;
  std::u16string_view pending;
  long length;
  std::u16string_view endings;
};
constexpr VerbalNounRow kVerbalNounRows[] = {
    {430, u"from", 5, u" sesta sestä "},
    {431, u"for", 6, u" miseen misiin "},
};

// Leading articles, participle clauses, agreement, held verbs and degree
// words.
bool Link7GenitiveOpeningRules(State& s) {
  // The translation without blanks at its ends.
  SetCur(s, Trim(Cur(s)));
  if (auto act402 = Rule(s, kProc, 402, [&] { return StartsWith(Cur(s), u"a "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"a ", u""));
  if (auto act403 = Rule(s, kProc, 403, [&] { return StartsWith(Cur(s), u"an "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"an ", u""));
  if (auto act404 = Rule(s, kProc, 404, [&] { return StartsWith(Cur(s), u"the "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"the ", u""));
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return CodesEnd(s, u"0301") && !CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.mark(-4, 4) == u"ppg1";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (const RuleScope acts406(s); acts406.When(Rule(s, kProc, 406,
                                                    [&] {
                                                      return s.CodeString == u"010305" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty() &&
                                                             GetMarkAt(s, 1) == kMarkPreposition;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.mark(-2) == kMarkPlural;
      })) {
    if (!Contains(s.slot(-2), u"year")) SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
    if (s.CurrentClass == kClassModifier) {
      AppendCode(s, u"05");
      return true;
    }
  }
  if (auto act408 = Rule(s, kProc, 408, [&] { return CodesEnd(s, u"01") && !s.HeldVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0; })) {
    if (StartsWith(Cur(s), u"has ")) SetCur(s, ReplaceWholeWords(Cur(s), u"has ", u"have "));
    if (StartsWith(Cur(s), u"was ")) SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.PendingWord.empty() && s.token(1) == u"- " && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    // "koti- ja ulkomaan": the first half keeps its conjunction.
    if (s.token(2) == u"ja") {
      SetCur(s, Cur(s) + u" and");
      s.SourceIndex += 2;
    }
    if (s.token(2) == u"tai") {
      SetCur(s, Cur(s) + u" or");
      s.SourceIndex += 2;
    }
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.CodeString == u"01" && !s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.VerbForm > 1 && s.SourceIndex == 5 &&
               GetMarkAt(s, 1) == kNoMark;
      }))
    SetMarkAt(s, 1, kMarkPreposition);
  if (const RuleScope acts412(s); acts412.When(Rule(s, kProc, 412,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.genitive(-2) > 0;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act413 = Rule(s, kProc, 413, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassModifier; })) {
    if (StartsWith(s.slot(-2), u"the ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"the ", u""));
    if (s.slot(-2) == u"well" && s.token(-2) == u"hyvin") {
      s.setSlot(-2, u"really");
      SetMarkRel(s, -2, kMarkGenitive);
    }
    if (s.slot(-2) == u"time") {
      s.setSlot(-2, u"really");
      SetCodeRel(s, -2, u"05");
    }
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return s.token(0) == u"Näin" && Cur(s) == u"such"; }))
    SetCur(s, u"This is how");
  if (auto act415 = Rule(s, kProc, 415,
           [&] { return InWordList(u" minulta sinulta meiltä heiltä häneltä ", s.Headword); })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return s.TargetIndex > 2 && s.token(-2) == u"hänen" &&
               (Contains(Cur(s), u" his ") || Contains(Cur(s), u" her "));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act417 = Rule(s, kProc, 417, [&] { return s.token(1) == u"- " && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") &&
               s.PreviousPendingWord == u"to";
      })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return s.PendingWord == u"from" && s.TargetIndex > 2 && EndsWith(s.slot(-2), u" part");
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"of the " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return s.PendingWord == u"from" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"of ") &&
               s.PreviousPendingWord == u"from";
      }))
    s.PendingWord = u"of";
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return s.PendingWord.empty() && s.PreviousHeadword == u"saa" && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    s.setSlot(-2, u"can");
    return FinishWith(s, u"03");
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"05") && EndsInDigit(s.token(0)) &&
               InWordList(kDegreeWords, LowerCased(s.slot(-2)));
      })) {
    // "noin 5": "about 5", one numeral.
    return FinishFoldedWithBlankMarked(s, kMarkNumeral);
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.slot(-1) == u", ";
      }))
    AbsorbPrevious(s);
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return BeginsWithDigit(s.token(2)) && InWordList(kDegreeWords, LowerCased(Cur(s)));
      })) {
    return FinishWith(s, u"05");
  }
  return false;
}

// Weekdays, dates, verbal nouns, genitive phrases and the negation slot.
bool Link7GenitivePhraseRules(State& s, Link7Run& run) {
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return CodesEnd(s, u"88") && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm > 1 && s.genitive(0) == 0 &&
               InStarList(
                   u"*on monday*on tuesday*on wednesday*on thursday*on friday*on "
                   u"saturday*on sunday*",
                   s.slot(-2));
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return CodesEnd(s, u"0188") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.slot(-2) == u"and" && s.mark(-4) == kNoMark;
      })) {
    // Two nouns joined by "and": the joined phrase is the current word.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    s.PluralFlag = 0;
  }
  if (auto act427 = Rule(s, kProc, 427,
           [&] { return InWordList(s.MonthWords, Cur(s)) && EndsInDigit(s.token(2)); })) {
    JoinNextSourceWord(s);
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm == 2 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"for" &&
               EndsWith(s.CurrentToken, u"miseksi") &&
               InWordList(kPossessives, s.PreviousPendingWord);
      })) {
    return FinishWithForInFrontOfPrevious(s);
  }
  if (RunRuleRows(
          s, kProc, kVerbalNounRows,
          [&](const VerbalNounRow& r) {
            return CodesEnd(s, u"01") && EndsWith(s.Headword, u"minen") &&
                   s.PendingWord == r.pending &&
                   EndingInList(r.endings, s.CurrentToken, r.length) &&
                   IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
          },
          [&](const VerbalNounRow&) {
            FoldIntoPrevious(s, u"for " + Cur(s) + u" the " + s.slot(-2));
            SetCodeRel(s, 0, kCodeAbsorbed);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral && EndsWith(s.token(-2), u"nen");
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    s.PluralFlag = 1;
  }
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return CodesEnd(s, u"01") && s.CurrentToken == u"toimia" && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsPluralNoun(s, u"activity");
  }
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act435 = Rule(s, kProc, 435,
           [&] { return InWordList(s.TitleWords, LowerCased(Cur(s))) && IsNounClass(s.CurrentClass); }))
    CompleteNounPhrase(s);
  if (auto act436 = Rule(s, kProc, 436, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.slot(-2) == u"others";
      }))
    s.setSlot(-2, u"other");
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      }))
    AbsorbPrevious(s);
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act440 = Rule(s, kProc, 440, [&] {
        return CodesEnd(s, u"0388") && s.Headword == s.CurrentToken &&
               s.CurrentClass == kClassVerb && s.slot(-2) == u"and" &&
               StartsWith(s.slot(-4), u"is ") && EndsWith(s.slot(-4), u"ing");
      })) {
    // "is singing and dancing".
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  // Where the Finnish negative verb stands, for the rules after this one.
  run.NegationSlot = FirstCodeSlot(s, kCodeNegation);
  if (auto act441 = Rule(s, kProc, 441, [&] {
        return HasBlank(Cur(s)) && IsNounClass(s.CurrentClass) &&
               IsCasePreposition(s, FirstWord(Cur(s)));
      }))
    s.CurrentClass = kClassOther;
  if (auto act442 = Rule(s, kProc, 442, [&] { return !s.PendingWord.empty() && s.CurrentClass == kClassOther; }))
    s.CurrentClass = kClassNoun;
  if (auto act443 = Rule(s, kProc, 443, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && EndsWith(s.Headword, u"minen") &&
               EndsWith(Cur(s), u"ing") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string_view joint = s.PendingWord == u"for" ? u" " : u" the ";
    FoldIntoPrevious(s, s.PendingWord + std::u16string(joint) + Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act444 = Rule(s, kProc, 444, [&] {
        return CodesEnd(s, u"01") && LowerIs(Cur(s), u"in finland") && s.mark(-2) == kMarkGenitive;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act445 = Rule(s, kProc, 445, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"being" && !s.PreviousPendingWord.empty();
      }))
    AbsorbPrevious(s);
  if (auto act446 = Rule(s, kProc, 446, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive &&
               InWordList(u" ja tai vai ", s.token(-2));
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act447 = Rule(s, kProc, 447, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && BeginsWithCapital(s.token(0)) &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.token(-2));
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  return false;
}

}  // namespace

bool Link7GenitiveRules(State& s, Link7Run& run) {
  if (Link7GenitiveOpeningRules(s)) return true;
  return Link7GenitivePhraseRules(s, run);
}

}  // namespace kelvor::fien
