// Link 17's third group, first half: "lisää" as "more", agreement of "has",
// genitive marks after a past tense, verbal nouns, possessive determiners and
// pronouns, a held verb at the end of a clause, "pois", past participles with
// a case preposition, the third infinitive in -massa before a noun, verbal
// nouns joined with " of the ", "with" before "on", participle clauses at the
// start of the sentence, -van participles, perfects two words back, words in
// capitals and plain past participles.
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule_rows.h"
#include "fi_en/link17/link17_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// "with " in a class-9 translation before the Finnish verb of being.
constexpr TextRow kWithBeforeBeing[] = {
    {414, u"on"},
    {41402, u"ei ole"},
};

// A noun (or modifier) after an -ing word from a -massa/-mässä form: it takes
// its article and the -ing word becomes a participle before a noun ("Co"),
// which the participle rules may rebuild; otherwise it is coded by its class.
bool NounAfterThirdInfinitive(State& s) {
  const std::u16string article = ArticleForSlot(s, 0);
  SetCur(s, article + u" " + Cur(s));
  SetCodeRel(s, -2, u"03");
  SetMarkRel(s, -2, u"Co");
  if (IsNounClass(s.CurrentClass) && FinishedBy(s, RewriteParticipleClause)) return true;
  AppendCode(s, IsNounClass(s.CurrentClass) ? u"01" : u"05");
  return true;
}

}  // namespace

bool Link17ParticipleAndPronounRules(State& s) {
  if (const RuleScope acts401(s); acts401.When(
          Rule(s, kProc, 401, [&] { return CodesEnd(s, u"05") && s.token(0) == u"lisää"; }) ||
          Rule(s, kProc, 402, [&] {
            return CodesEnd(s, u"03") && s.token(0) == u"lisää" && Cur(s) == u"increase";
          }))) {
    SetCur(s, u"more");
    s.CurrentClass = kClassModifier;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"has ") && s.PreviousPluralFlag > 0;
      }))
    ReplaceInSlot(s, 0, u"has ", u"have ");
  if (const RuleScope acts404(s); acts404.When(Rule(s, kProc, 404,
                                                    [&] {
                                                      return s.genitive(0) > 0 &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             CodesEnd(s, u"8801");
                                                    }) &&
                                               InRange([&] { return s.mark(-4, 4) == u"ptg1"; })))
    SetMarkRel(s, -4, kNoMark);
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return EndsWith(s.Headword, u"minen") && CodesEnd(s, u"0388") && s.PreviousClass == kClassNoun;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act406 = Rule(s, kProc, 406,
           [&] { return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb; }))
    TurnPossessiveIntoSubject(s);
  if (auto act407 = Rule(s, kProc, 407, [&] { return IsEntryOf(u" me us him her their its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act408 = Rule(s, kProc, 408, [&] { return !s.HeldVerb.empty() && s.token(1) != u" "; })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    AppendCode(s, kCodeAbsorbed);
    s.HeldVerb.clear();
    return true;
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return Cur(s) == u"away" && s.token(0) == u"pois" && s.PreviousPendingWord == u"from" &&
               s.TargetIndex > 2;
      })) {
    FoldIntoPrevious(s, u"away " + s.slot(-2));
    return true;
  }
  if (const RuleScope acts410(s);
      acts410.When(Rule(s, kProc, 410,
                        [&] {
                          return s.PluralFlag == 0 && s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 IsNounClass(s.CurrentClass) && s.TargetIndex > 2;
                        }) &&
                   EndsWith(s.slot(-2), u" person")))
    ReplaceInSlot(s, -2, u" person", u"");
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    ConjugateAsModifier(s);
  }
  if (const RuleScope acts412(s); acts412.When(
          Rule(s, kProc, 412,
               [&] {
                 const bool base_form =
                     s.token(0) == s.Headword && s.TargetIndex > 2 &&
                     (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier);
                 return base_form;
               }) &&
          InRange([&] {
            return LastLettersIn(u" massa mässä ", s.token(-2), 5) && EndsWith(s.slot(-2), u"ing");
          })))
    return NounAfterThirdInfinitive(s);
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return LastLettersIn(u" mista mistä ", s.token(0), 5) && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.Headword, u"minen") && CodesEnd(s, u"01") &&
               s.PreviousPendingWord.empty();
      })) {
    FoldIntoPrevious(s, Cur(s) + u" of the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  RunRuleRows(
      s, kProc, kWithBeforeBeing,
      [&](const TextRow& row) {
        return StartsWith(Cur(s), u"with ") && s.CurrentClass == kClassOther &&
               s.token(2) == row.looks_for;
      },
      [&](const TextRow&) { ReplaceInSlot(s, 0, u"with ", u"on "); });
  if (const RuleScope acts415(s);
      acts415.When(Rule(s, kProc, 415,
                        [&] { return s.CodeString == u"0103" || s.CodeString == u"010305"; }) &&
                   InRange([&] {
                     return s.mark(-2) != kMarkNumeral && s.PendingWord.empty() &&
                            IsNounClass(s.CurrentClass) && s.genitive(0) == 0;
                   }) &&
                   FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts416(s);
      acts416.When(Rule(s, kProc, 416,
                        [&] {
                          return LastLettersIn(u" van vän ", s.token(0), 3) &&
                                 StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2;
                        }) &&
                   StartsWith(s.slot(-2), u"to have ")))
    ReplaceInSlot(s, 0, u"to be ", u"");
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return LastLettersIn(u" van vän ", s.token(0), 3) && StartsWith(Cur(s), u"to be ") &&
               CodesEnd(s, u"01");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return s.PendingWord.empty() && s.VerbForm == 2 && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 4 && s.genitive(0) == 0;
      })) {
    if (s.slot(-4) == u"is") s.setSlot(-4, u"has");
    if (s.slot(-4) == u"are") s.setSlot(-4, u"have");
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        const std::u16string token = s.token(0);
        const bool second_not_small =
            token.size() < 2 || UpperChar(token[1]) == token[1];
        return second_not_small && s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    s.CurrentClass = kClassName;
    return FinishMatchedWith(s, u"01");
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  return false;
}

}  // namespace kelvor::fien
