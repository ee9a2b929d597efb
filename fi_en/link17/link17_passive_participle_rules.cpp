// Link 17's sixth group, second half: passives after "was"/"were",
// participle clauses, partitive plural participles, nouns before "kohtaan",
// -mista verbal nouns, case prepositions before a possessive, number words
// joined by " out of ", modifiers after a genitive, genitives after an
// infinitive, two modifiers joined by "ja"/"tai" (looked up ahead),
// translations that begin with a preposition, "to" before a verb phrase and
// hyphenated coordinations with a pending preposition.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/participles/participle_clause.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The modifier two words ahead, after "ja" or "tai", is looked up and joined
// to the current one; anything but a modifier leaves no trace.
bool JoinModifierPair(State& s) {
  const int current = s.TargetIndex;
  const std::u16string joint = s.token(2) == u"ja" ? u" and " : u" or ";
  Trial trial(s);
  s.LookupKey = Lower(s.token(4));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0 || s.CurrentClass != kClassModifier || s.TargetIndex != current + 1) {
    trial.Undo();
    return false;
  }
  s.setSlotAt(current, s.slotAt(current) + joint + s.slotAt(current + 1));
  s.TargetIndex = current;
  AppendCode(s, u"05");
  s.SourceIndex += 4;
  return true;
}

// A class-9 translation that begins with a preposition: coded "01" with a
// preposition mark after an unmarked noun, otherwise handed to the link to
// the previous word.
bool PrepositionalTranslation(State& s) {
  if (InRange([&] { return CodesEnd(s, u"01") && s.mark(-2) == kNoMark; })) {
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (s.TargetIndex - 2 == FiEn(s).PendingPluralSlot) s.PluralFlag = 1;
  if (s.TargetIndex > 2 &&
      InRange([&] { return s.mark(-2) == kMarkNumeral && s.PreviousHeadword == s.token(-2); })) {
    s.PluralFlag = 0;
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  return FinishedBy(s, LinkToPreviousWord);
}

}  // namespace

bool Link17PassiveAndParticipleRules(State& s) {
  if (const RuleScope acts716(s); acts716.When(Rule(s, kProc, 716,
                                                    [&] {
                                                      return s.CurrentClass == kClassVerb &&
                                                             s.VerbForm == 2 &&
                                                             !s.PendingWord.empty();
                                                    }) &&
                                               IsEntryOf(u" was were ", s.PendingWord))) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (const RuleScope acts717(s); acts717.When(Rule(s, kProc, 717,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               InRange([&] { return s.mark(-4, 4) == u"prpp"; }) &&
                                               FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" eita eitä ", s.token(0), 4);
      })) {
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassModifier;
    s.PluralFlag = 1;
  }
  if (const RuleScope acts719(s); acts719.When(Rule(s, kProc, 719,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.token(2) == u"kohtaan" &&
                                                             s.PreviousPendingWord.empty() &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) == 0; })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts720(s);
      acts720.When(Rule(s, kProc, 720,
                        [&] {
                          return LastLettersIn(u" mista mistä ", s.token(0), 5) &&
                                 EndsWith(Cur(s), u"ing") && CodesEnd(s, u"01");
                        }) &&
                   InRange([&] { return LastLettersIn(u" nsa nsä ", s.token(-2), 3); }))) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts721(s); acts721.When(Rule(s, kProc, 721,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             !s.PendingWord.empty() &&
                                                             !s.PreviousPendingWord.empty() &&
                                                             IsCasePreposition(s, s.PendingWord);
                                                    }) &&
                                               IsPossessiveWord(s.PreviousPendingWord))) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    return true;
  }
  if (const RuleScope acts722(s);
      acts722.When(Rule(s, kProc, 722,
                        [&] {
                          return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
                                 s.PendingWord == u"from" && IsEntryOf(s.NumberWords, Cur(s));
                        }) &&
                   InRange([&] { return IsEntryOf(s.NumberWords, LowerCased(s.slot(-2))); }))) {
    FoldIntoPrevious(s, s.slot(-2) + u" out of " + Cur(s));
    return true;
  }
  if (const RuleScope acts723(s); acts723.When(Rule(s, kProc, 723,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.CurrentClass == kClassModifier &&
                                                             !s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) > 0; }))) {
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (const RuleScope acts724(s);
      acts724.When(Rule(s, kProc, 724,
                        [&] {
                          return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty();
                        }) &&
                   InRange([&] { return StartsWith(s.slot(-4), u"to ") && s.genitive(-2) > 0; })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts725(s); acts725.When(
          Rule(s, kProc, 725,
               [&] {
                 return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                        s.PendingWord.empty() && s.genitive(0) == 0;
               }) &&
          InRange([&] { return s.mark(-4, 4) == u"g1pp" && EndsWith(s.token(-2), u"t"); }) &&
          FinishedBy(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts726(s);
      acts726.When(Rule(s, kProc, 726,
                        [&] {
                          return s.CurrentClass == kClassModifier &&
                                 s.SourceIndex + 4 < s.SourceTokenCount && s.genitive(0) == 0 &&
                                 s.PendingWord.empty() && IsEntryOf(u" ja tai ", s.token(2));
                        }) &&
                   JoinModifierPair(s)))
    return true;
  if (const RuleScope acts727(s);
      acts727.When(Rule(s, kProc, 727,
                        [&] {
                          const std::u16string cur = Cur(s);
                          const std::u16string first = FirstWord(cur);
                          return s.CurrentClass == kClassOther && Contains(cur, u" ") &&
                                 !first.empty() &&
                                 (first == u"with" || IsCasePreposition(s, first)) &&
                                 !IsEntryOf(s.FinnishPostpositions, s.token(0)) &&
                                 !StartsWith(cur, u"to be ");
                        }) &&
                   PrepositionalTranslation(s)))
    return true;
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && Contains(Cur(s), u" ");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (const RuleScope acts729(s);
      acts729.When(Rule(s, kProc, 729,
                        [&] {
                          return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty() && s.DashPosition == s.SourceIndex - 3;
                        }) &&
                   InRange([&] { return s.mark(-4, 4) == u"    " && s.slot(-2) == u"and"; }))) {
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    DropLastCode(s);
    DropLastCode(s);
    s.TargetIndex -= 4;
  }
  return false;
}

}  // namespace kelvor::fien
