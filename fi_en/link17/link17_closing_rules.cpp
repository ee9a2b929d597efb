// The closing rules of link 17, run after its seven groups: a look-ahead
// after "finnish", questions with a held verb, capitalised genitives,
// "which has" phrases, numbers after degree words, past participles with a
// pending word, participle clauses, " of " phrases, "been" after a negated
// perfect, hyphens, modifiers with a pending word and a few fixed words.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/participles/participle_clause.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// "finnish" before a word: a word found after it makes "finnish" a noun
// (a name); the lookup itself leaves nothing else behind.
void FinnishBeforeWord(State& s) {
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  const bool found = s.FoundFlag > 0;
  const int found_class = s.CurrentClass;
  trial.Undo();
  if (!found) return;
  s.CurrentClass = found_class > 2 ? kClassName : found_class;
  s.FoundFlag = 1;
}

// A question whose owner stands second: "do"/"does" agree with it and the
// held verb follows it.
void QuestionWithHeldVerb(State& s) {
  if (s.PluralFlag == 0 && s.slot(-2) == u"do") s.setSlot(-2, u"does");
  if (s.PluralFlag > 0 && s.slot(-2) == u"does") s.setSlot(-2, u"do");
  MatchCapitalisationAndPlural(s);
  SetCur(s, u"the " + Cur(s) + u" " + s.HeldVerb);
  s.HeldVerb.clear();
  AppendCode(s, u"03");
}

// A "to have" phrase after a past tense and two prepositional phrases,
// rebuilt as "the <noun> which has ...".
void WhichHasPhrase(State& s) {
  const std::u16string relative = s.PluralFlag > 0 ? u"which have " : u"which has ";
  if (StartsWith(s.slot(-4), u"a ")) s.setSlot(-4, Mid(s.slot(-4), 3));
  MatchCapitalisationAndPlural(s);
  ReplaceInSlot(s, -2, u"to have ", relative);
  s.setSlot(-4, u"the " + Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex, 2);
}

// A noun after a genitive and a participle phrase with " by": the three
// become "<noun> of <genitive> <participle> <first>,", coded "88".
void OfPhraseWithBy(State& s) {
  MatchCapitalisationAndPlural(s);
  s.setSlot(-6, Cur(s) + u" of " + s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6) + u",");
  s.TargetIndex -= 6;
  DropLastCode(s);
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex, 3);
}

// The source word's third- and second-last characters occur in the word
// after it; a word of fewer than three characters has no such pair.
bool EndingPairAhead(const State& s) {
  const std::u16string token = s.token(0);
  if (Len(token) < 3) return false;
  return Contains(s.token(2), Mid(token, Len(token) - 2, 2));
}

}  // namespace

bool Link17ClosingRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"0103") && s.token(1) == u" " && Cur(s) == u"finnish";
      }))
    FinnishBeforeWord(s);
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.sentenceIsQuestion() && !s.HeldVerb.empty();
      })) {
    QuestionWithHeldVerb(s);
    return true;
  }
  if (const RuleScope acts103(s);
      acts103.When(Rule(s, kProc, 103,
                        [&] {
                          return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) > 0 && BeginsWithCapital(s.token(0));
                        }) &&
                   InRange([&] { return NotUpperStart(s.token(2)); }))) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return !s.PreviousPendingWord.empty() && IsNounClass(s.PreviousClass) &&
               s.CurrentClass == kClassName && s.PendingWord == u"as";
      })) {
    s.PendingWord.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (const RuleScope acts105(s); acts105.When(
          Rule(s, kProc, 105,
               [&] {
                 return s.TargetIndex > 6 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange(
              [&] { return s.mark(-6, 6) == u"ptprpr" && StartsWith(s.slot(-2), u"to have "); }))) {
    WhichHasPhrase(s);
    return true;
  }
  if (const RuleScope acts106(s);
      acts106.When(Rule(s, kProc, 106, [&] { return s.TargetIndex > 2 && EndsInDigit(Cur(s)); }) &&
                   InRange([&] {
                     return IsEntryOf(u" only next under over about almost nearly different ",
                                      LowerKeepingNames(s, s.slot(-2)));
                   }))) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (const RuleScope acts107(s); acts107.When(
          Rule(s, kProc, 107, [&] { return CodesEnd(s, u"05") && s.PendingWord.empty(); }) &&
          s.slot(-2) == u"from the young"))
    SetCodeRel(s, -2, u"01");
  if (const RuleScope acts108(s);
      acts108.When(Rule(s, kProc, 108,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) == 0 && s.PendingWord.empty();
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkPreposition; })))
    s.setGenitive(-2, 0);
  if (const RuleScope acts109(s);
      acts109.When(Rule(s, kProc, 109,
                        [&] {
                          return CodesEnd(s, u"0301") && !s.PendingWord.empty() &&
                                 IsNounClass(s.CurrentClass);
                        }) &&
                   InRange([&] { return s.genitive(-2) > 0 && BeginsWithCapital(s.slot(-2)); }))) {
    SetCodeRel(s, -4, kCodeAbsorbed);
    SetMarkRel(s, -4, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (const RuleScope acts110(s); acts110.When(Rule(s, kProc, 110,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             !s.PreviousPendingWord.empty() &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2 &&
                                                             !s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] { return EndingPairAhead(s); }))) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  const auto plain_noun = [&] {
    return IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.PendingWord.empty();
  };
  if (const RuleScope acts111(s);
      acts111.When(Rule(s, kProc, 111, [&] { return s.CodeString == u"010305" && plain_noun(); }) &&
                   InRange([&] { return s.mark(-6, 6) == u"prpt  "; }) &&
                   FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts112(s); acts112.When(
          Rule(s, kProc, 112, [&] { return CodesEnd(s, u"010305") && plain_noun(); }) &&
          InRange([&] { return s.mark(-6, 6) == u"g1pp  " && EndsWith(s.slot(-4), u" by"); }) &&
          FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts113(s); acts113.When(
          Rule(s, kProc, 113, [&] { return CodesEnd(s, u"010388") && plain_noun(); }) &&
          InRange([&] {
            return s.mark(-6, 4) == u"g1pp" && s.genitive(-2) > 0 && EndsWith(s.slot(-4), u" by");
          }))) {
    OfPhraseWithBy(s);
    return true;
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"8803") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    for (const std::u16string_view negated : {u"has not", u"have not"})
      if (StartsWith(s.slot(-2), u"been ") && s.slot(-4) == negated)
        SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"define" && s.token(0) == u"määrää";
      })) {
    SetCur(s, u"amount");
    s.CurrentClass = kClassNoun;
  }
  return false;
}

bool Link17LateClosingRules(State& s) {
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass == kClassModifier &&
               s.PreviousPluralFlag > 0;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb &&
               IsNounClass(s.PreviousClass);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"would" &&
               s.sentenceIsQuestion();
      })) {
    for (const std::u16string_view form : {u" do", u" does"}) {
      if (!EndsWith(s.slotAt(1), form)) continue;
      s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), form, u" would"));
      s.PendingWord.clear();
    }
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PreviousPendingWord.empty() && s.token(1) == u" -";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (const RuleScope acts120(s); acts120.When(Rule(s, kProc, 120,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PreviousPendingWord.empty() &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] { return s.slot(-1) == u" -"; }))) {
    const int genitive = s.genitive(0);
    FoldWithSeparator(s);
    s.setGenitive(0, genitive);
    DropLastCode(s);
  }
  if (const RuleScope acts121(s); acts121.When(
          Rule(s, kProc, 121, [&] { return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb; }) &&
          InRange([&] { return EndsWith(s.slot(-2), u" years"); })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    const std::u16string_view joint = BeginsWithCapital(Cur(s)) ? u" " : u" the ";
    SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  if (const RuleScope acts123(s); acts123.When(Rule(s, kProc, 123,
                                                    [&] {
                                                      return CodesEnd(s, u"03") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             !TrimView(s.token(2)).empty();
                                                    }) &&
                                               IsEntryOf(s.FinnishPostpositions, s.token(2))))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts124(s);
      acts124.When(Rule(s, kProc, 124,
                        [&] {
                          return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
                                 StartsWith(Cur(s), u"as ");
                        }) &&
                   InRange([&] { return !TrimView(s.slot(-1)).empty(); })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"get" && s.PreviousPluralFlag > 0 &&
               s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act126 = Rule(s, kProc, 126, [&] { return s.token(0) == u"sitten" && Cur(s) == u"then"; })) {
    return FinishWith(s, kCodeOther);
  }
  if (const RuleScope acts127(s);
      acts127.When(Rule(s, kProc, 127,
                        [&] {
                          return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
                                 s.PluralFlag > 0 && s.PreviousVerbForm == 3;
                        }) &&
                   InRange([&] { return EndsWith(s.token(-2), u"t"); })))
    SetCodeRel(s, -2, u"05");
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    if (s.slot(-4) == u"not" && s.PreviousPluralFlag == 0) {
      s.setSlot(-4, u"");
      s.PendingWord = u"has not";
    }
    if (s.slot(-4) == u"not" && s.PreviousPluralFlag > 0) {
      s.setSlot(-4, u"");
      s.PendingWord = u"have not";
    }
  }
  if (const RuleScope acts129(s); acts129.When(Rule(s, kProc, 129,
                                                    [&] {
                                                      return CodesEnd(s, u"9501") &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2 &&
                                                             EndsWith(s.CurrentToken, u"eet");
                                                    }) &&
                                               s.slot(-4) == u"are"))
    s.setSlot(-4, u"have");
  if (const RuleScope acts130(s);
      acts130.When(Rule(s, kProc, 130,
                        [&] { return s.TargetIndex > 2 && IsEntryOf(s.MonthWords, Cur(s)); }) &&
                   s.slot(-2) == u"then"))
    s.setSlot(-2, u"since");
  if (const RuleScope acts131(s);
      acts131.When(Rule(s, kProc, 131,
                        [&] {
                          return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty();
                        }) &&
                   InRange([&] {
                     return LastLettersIn(u" ut yt ", s.token(-4), 2) && s.mark(-4, 4) == u"ppg1";
                   }))) {
    if (!Contains(s.slot(-2), u" ")) s.setSlot(-2, u"the " + s.slot(-2));
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  return false;
}

}  // namespace kelvor::fien
