// The closing rules of the chain head: adpositions after a noun, number
// words, "would have", a possessive inside a prepositional phrase, the end
// of a clause, "do not"/"does not" split off a translation, "tuo" as
// "bring", the negation of an earlier negative verb, and a title joined
// with the name after it.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
constexpr std::u16string_view kMarkTitledName = u"zz";

// Adpositions, numbers and clause ends; true when a rule stopped.
bool AdpositionAndNumberRules(State& s) {
  if (auto act2401 = Rule(s, kProc, 2401, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassVerb &&
               s.CurrentClass != kClassModifier && s.CurrentClass != kClassOther;
      })) {
    ClassifyAdposition(s);
    // The classifier can end the word itself.
    if (WordFinished(s)) return true;
  }
  if (auto act2402 = Rule(s, kProc, 2402, [&] {
        return s.CurrentClass == kClassModifier && s.PreviousClass != kClassModifier &&
               IsEntryOf(s.NumberWords, LowerCased(Cur(s))) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act2403 = Rule(s, kProc, 2403, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.VerbForm > 1 &&
               s.slot(-2) == u"would be";
      }))
    s.setSlot(-2, u"would have");
  if (auto act2404 = Rule(s, kProc, 2404, [&] {
        return CodesEnd(s, u"0501") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"prg1" && !StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-4), s.PendingWord);
      })) {
    // "in the big" + "city" + "centre": "in the big city's centre".
    s.setSlot(-2, s.slot(-2) + u"'s");
    return FinishMatchedWith(s, kCodeAbsorbed);
  }
  if (auto act2405 = Rule(s, kProc, 2405, [&] { return s.CurrentClass != kClassVerb && s.token(1) != u" "; }))
    ReplaceCodes(s, u"95", kCodeAbsorbed);
  return false;
}

// The subject that the person ending of a conditional of "olla" read
// "would be" gives it; empty for any other word and after the same pronoun.
std::u16string ConditionalBeSubject(const State& s) {
  if (Cur(s) != u"would be") return {};
  const std::u16string typed = Lower(s.TypedWord);
  std::u16string subject;
  if (typed == u"olisin") subject = u"i";
  if (typed == u"olisit" || typed == u"olisitte") subject = u"you";
  if (typed == u"olisimme") subject = u"we";
  if (subject.empty() || (s.TargetIndex > 2 && SameLower(subject, s.slot(-2)))) return {};
  return subject;
}

// Split negations, "tuo", "myös", the negation and titles; true when a rule
// stopped.
bool NegationAndTitleRules(State& s) {
  // Added: a conditional of "olla" with a person ending ("olisin",
  // "olisimme") is read "would be" without the subject that the ending
  // gives; the subject goes in a slot before it, as the split negations
  // below take theirs, unless the same pronoun stands just before it
  // ("Olisin iloinen": "I would be happy", where it gave "Would be happy").
  const std::u16string subject = ConditionalBeSubject(s);
  if (auto act90010 = Rule(s, kProc, 90010, [&] { return !subject.empty(); })) {
    SplitIntoTwoSlots(s, subject, u"would be", u"8803");
    return true;
  }
  for (const auto& [rule, negation] :
       {std::pair{2406, u" do not"}, std::pair{2407, u" does not"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, negation = negation] { return EndsWith(Cur(s), negation); })) {
      // "we do not": "we" and a negation slot for the verb to come.
      const int i = s.TargetIndex;
      SetCur(s, ReplaceWholeWords(Cur(s), negation, u""));
      // Added: the subject that the negation verb's reading carries is
      // dropped when the same pronoun stands just before it ("Sinä et",
      // "Me emme"), where the sentence gave "You you did not go".
      if (auto act90008 = Rule(s, kProc, 90008, [&] {
            return s.TargetIndex > 2 && !Cur(s).empty() && SameLower(Cur(s), s.slot(-2));
          }))
        SetCur(s, u"");
      s.setSlotAt(i + 1, u" ");
      s.setSlotAt(i + 2, std::u16string_view(negation).substr(1));
      s.TargetIndex = i + 2;
      AppendCode(s, u"8878");
      return true;
    }
  }
  if (auto act2408 = Rule(s, kProc, 2408,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"that" && s.TypedWord == u"tuo"; })) {
    ReadAsThirdPersonVerb(s, u"bring");
  }
  if (auto act2409 = Rule(s, kProc, 2409, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.TypedWord) && s.mark(-2) == kMarkTitledName;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act2410 = Rule(s, kProc, 2410, [&] {
        return s.token(2) == u"myös" && s.PendingWord == u"was" && s.VerbForm > 1 &&
               s.CurrentClass == kClassVerb && negation == 0;
      })) {
    s.PendingWord = u"was also";
    s.SourceIndex += 2;
  }
  if (const RuleScope acts2411(s); acts2411.When(
          Rule(s, kProc, 2411, [&] { return negation > 0; }) && RunTested(s, PlaceNegation)))
    return true;
  if (auto act2412 = Rule(s, kProc, 2412, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && BeginsWithCapital(s.TypedWord) &&
               IsEntryOf(s.TitleWords, LowerCased(s.slot(-2)));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkTitledName);
    return true;
  }
  return false;
}

}  // namespace

bool ClosingRules(State& s) { return AdpositionAndNumberRules(s) || NegationAndTitleRules(s); }

}  // namespace kelvor::fien
