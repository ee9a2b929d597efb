// Link 17's seventh group, second half: "still" inside "is being", "kohti",
// genitive nouns after a preposition or an unmarked noun, "of" phrases with
// "from", "tuhansia", the noun that opens a sentence, "anna", "seuraa", "to
// be" phrases, participle clauses after a noun and a verb, nouns after an
// unmarked modifier, road numbers after "highway" and a dropped "at".
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A verb phrase that ends "is being" or "are being" takes "still" inside it.
struct StillInsidePassive {
  std::u16string_view being;
  std::u16string_view still_being;
};
constexpr StillInsidePassive kStillInsidePassive[] = {
    {u"is being ", u"is still being "},
    {u"are being ", u"are still being "},
};

// A finished participle phrase: an auxiliary form that only needs its code
// and the participle mark.
void CodeAsParticiple(State& s) {
  AppendCode(s, u"03");
  SetMarkRel(s, 0, kMarkPastParticiple);
}

}  // namespace

bool Link17NounAndRoadRules(State& s) {
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return Cur(s) == u"still" && s.token(0) == u"edelleen" && s.TargetIndex > 2;
      })) {
    for (const auto& row : kStillInsidePassive) {
      if (!StartsWith(s.slot(-2), row.being)) continue;
      FoldIntoPrevious(s, ReplaceAll(s.slot(-2), row.being, row.still_being));
      return true;
    }
  }
  if (const RuleScope acts823(s); acts823.When(Rule(s, kProc, 823,
                                                    [&] {
                                                      return Cur(s) == u"towards" &&
                                                             s.CurrentToken == u"kohti" &&
                                                             s.PreviousPendingWord != u"to" &&
                                                             IsNounClass(s.PreviousClass);
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) == 0; }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty();
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (const RuleScope acts825(s); acts825.When(Rule(s, kProc, 825,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord == u"from";
                                                    }) &&
                                               StartsWith(s.slot(-2), u"of "))) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    s.PendingWord.clear();
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts826(s); acts826.When(
          Rule(s, kProc, 826, [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); }) &&
          InRange([&] { return s.token(-2) == u"tuhansia"; })))
    s.PluralFlag = 1;
  if (const RuleScope acts827(s); acts827.When(Rule(s, kProc, 827,
                                                    [&] {
                                                      return s.CodeString == u"0105" &&
                                                             s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               s.mark(-4, 4) == u"  va")) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, Cur(s) + u" " + s.slot(-2) + u" " + s.slotAt(1));
    s.TargetIndex = 1;
    s.CodeString = u"88";
    return true;
  }
  if (const RuleScope acts828(s); acts828.When(Rule(s, kProc, 828,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.HeldVerb.empty() &&
                                                             s.CurrentClass == kClassVerb &&
                                                             s.token(0) == s.Headword;
                                                    }) &&
                                               s.genitive(-2) > 0)) {
    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts829(s); acts829.When(
          Rule(s, kProc, 829,
               [&] {
                 return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange([&] { return s.genitive(-2) == 0 && s.mark(-2) == kNoMark; }))) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act831 = Rule(s, kProc, 831, [&] { return s.token(0) == u"anna" && Cur(s) == u"anna"; })) {
    return FinishAsVerb(s, u"give");
  }
  if (auto act832 = Rule(s, kProc, 832, [&] { return s.token(0) == u"seuraa" && s.TargetIndex == 1; })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
    s.CodeString = u"03";
    return true;
  }
  if (const RuleScope acts833(s);
      acts833.When(Rule(s, kProc, 833,
                        [&] { return StartsWith(Cur(s), u"to be ") && s.token(1) != u" "; }) ||
                   Rule(s, kProc, 834,
                        [&] { return CodesEnd(s, u"78") && s.CurrentClass == kClassPhrase; }) ||
                   Rule(s, kProc, 835,
                        [&] { return StartsWith(Cur(s), u"to be ") && CodesEnd(s, u"0301"); }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return Cur(s) == u"their" && s.genitive(0) > 0 && EndsWith(s.token(2), u"inen");
      })) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    SetCur(s, u"them");
  }
  if (auto act837 = Rule(s, kProc, 837, [&] {
        return CodesEnd(s, u"03") && s.genitive(0) > 0 && BeginsWithCapital(s.token(0));
      })) {
    AppendCode(s, u"01");
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  const auto noun_after_verb = [&] {
    return s.genitive(0) == 0 && s.PendingWord.empty() && IsNounClass(s.CurrentClass);
  };
  if (const RuleScope acts838(s);
      acts838.When(Rule(s, kProc, 838, [&] { return CodesEnd(s, u"0103") && noun_after_verb(); }) &&
                   FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (auto act839 = Rule(s, kProc, 839, [&] { return CodesEnd(s, u"010305") && noun_after_verb(); })) {
    if (FinishedBy(s, RewriteParticipleClause)) return true;
    FoldWithSeparator(s);
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (const RuleScope acts840(s); acts840.When(Rule(s, kProc, 840,
                                                    [&] {
                                                      return CodesEnd(s, u"05") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kNoMark; }))) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act841 = Rule(s, kProc, 841, [&] { return Cur(s) == u"are promised"; })) {
    CodeAsParticiple(s);
    return true;
  }
  if (const RuleScope acts842(s); acts842.When(
          Rule(s, kProc, 842, [&] { return Cur(s) == u"highway" && s.token(1) == u" "; }) &&
          InRange([&] { return LastLettersIn(u" :lla :llä ", s.token(2), 4); }))) {
    const std::u16string road = s.token(2);
    SetCur(s, Cur(s) + u" " + Left(road, Len(road) - 4));
    s.PendingWord = u"on";
    s.SourceIndex += 2;
  }
  if (const RuleScope acts843(s); acts843.When(Rule(s, kProc, 843,
                                                    [&] {
                                                      return CodesEnd(s, u"95") &&
                                                             !s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PluralFlag > 0;
                                                    }) &&
                                               s.slot(-2) == u"is")) {
    PluraliseEnglishNoun(s);
    s.PluralFlag = 0;
  }
  if (auto act844 = Rule(s, kProc, 844,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3; }))
    SetMarkRel(s, 0, kMarkPastParticiple);
  if (auto act845 = Rule(s, kProc, 845, [&] { return Cur(s) == u"is expected"; })) {
    CodeAsParticiple(s);
    return true;
  }
  if (auto act846 = Rule(s, kProc, 846,
           [&] { return EndsWith(Cur(s), u" at") && s.token(1) != u" "; }))
    ReplaceInSlot(s, 0, u" at", u"");
  return false;
}

}  // namespace kelvor::fien
