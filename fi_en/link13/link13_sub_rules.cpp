// The five sub-rules of link 13.
#include "fi_en/link13/link13_sub_rules.h"

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

// The auxiliaries of the simple tenses and what they become in a perfect.
constexpr TextPairRow kDoAuxiliaries[] = {
    {1, u" do ", u" have "},
    {2, u" does ", u" has "},
    {3, u" did ", u" had "},
};
// Rewritten in the slot right before the verb, and further back only in a
// slot that no merge absorbed ("88").
constexpr TextPairRow kBeAuxiliaries[] = {
    {4, u" is ", u" has "},
    {5, u" are ", u" have "},
};

}  // namespace

Finish MergeRepeatedPossessive(State& s) {
  const long n = Find(s.PendingWord, u" ");
  const std::u16string tail = Mid(s.PendingWord, n + 1);
  const std::u16string head = Left(s.PendingWord, n);
  const RuleScope acts1(s);
  if (!Rule(s, "MergeRepeatedPossessive", 1,
            [&] { return IsEntryOf(u" their his her its ", tail) && Left(s.slot(-2), n) == head; }))
    return Finish::kGoOn;
  MatchCapitalisationAndPlural(s);
  s.setSlot(-2, s.slot(-2) + s.slot(-1) + Cur(s));
  s.TargetIndex -= 2;
  return Finish::kHandled;
}

void MakeAuxiliaryPerfect(State& s) {
  if (s.CurrentClass != kClassVerb || s.VerbForm != 2) return;
  for (int k = 2; k <= 6; k += 2) {
    if (s.TargetIndex <= k) break;
    const auto holds = [&](const TextPairRow& a) { return Contains(s.slot(-k), a.looks_for); };
    const auto make_perfect = [&](const TextPairRow& a) {
      s.setSlot(-k, ReplaceAll(s.slot(-k), a.looks_for, a.writes));
    };
    RunRuleRows(s, "MakeAuxiliaryPerfect", kDoAuxiliaries, holds, make_perfect);
    if (k == 2 || s.code(-k) != kCodeAbsorbed)
      RunRuleRows(s, "MakeAuxiliaryPerfect", kBeAuxiliaries, holds, make_perfect);
  }
}

Finish CompleteNegatedVerb(State& s) {
  const int negation = fien::FirstCodeSlot(s, kCodeNegation);
  if (negation == 0) return Finish::kGoOn;
  const char* proc = "CompleteNegatedVerb";
  const bool one = s.PreviousPluralFlag == 0;
  if (auto act1 = Rule(s, proc, 1, [&] { return s.VerbForm == 0 && !s.PendingWord.empty(); })) {
  } else if (auto act2 = Rule(s, proc, 2, [&] { return s.VerbForm == 0 && s.PendingWord.empty(); })) {
    s.PendingWord = one ? u"does" : u"do";
  } else if (auto act3 = Rule(s, proc, 3, [&] { return s.VerbForm == 1 && s.PendingWord.empty(); })) {
    s.PendingWord = u"did";
  } else if (auto act4 = Rule(s, proc, 4, [&] { return s.VerbForm == 2 && s.PendingWord.empty(); })) {
    ConjugateEnglishVerb(s);
    s.PendingWord = one ? u"has" : u"have";
  } else {
    return Finish::kGoOn;
  }
  s.setSlotAt(negation, s.PendingWord + u" not");
  SetCodeAt(s, negation, kCodeAbsorbed);
  AppendCode(s, u"03");
  return Finish::kHandled;
}

Finish RestructureGenitiveOpening(State& s) {
  const char* proc = "RestructureGenitiveOpening";
  const bool opening_marks = GetMarkAt(s, 1, 4) == u"prg1";
  const RuleScope acts1_3(s);
  const bool form_a = Rule(s, proc, 1, [&] { return s.CodeString == u"8801" && opening_marks; });
  const RuleScope acts2_2(s);
  const bool form_b =
      !form_a && Rule(s, proc, 2, [&] { return s.CodeString == u"880105" && opening_marks; });
  if (!form_a && !form_b) return Finish::kGoOn;
  MatchCapitalisationAndPlural(s);
  const std::u16string joiner = s.PluralFlag > 0 ? u" of " : u" of the ";
  if (form_b) s.setSlotAt(5, s.slotAt(5) + u" " + s.slotAt(7));
  s.setSlotAt(1, s.slotAt(5) + joiner + s.slotAt(3) + u" " + s.slotAt(1));
  // The comma goes only where a blank stood.
  if (s.token(1) == u" ") s.setSeparator(u", ");
  s.TargetIndex = 1;
  s.CodeString = u"88";
  SetMarkAt(s, 1, u"    ");
  return Finish::kHandled;
}

Finish PlaceAdverbAfterAuxiliary(State& s) {
  const char* proc = "PlaceAdverbAfterAuxiliary";
  const RuleScope acts1_2(s);
  if (!Rule(s, proc, 1, [&] {
        return s.CurrentClass == kClassModifier && CodesEnd(s, u"03") &&
               EndsWith(s.token(0), u"sti") && EndsWith(Cur(s), u"ly");
      }))
    return Finish::kGoOn;
  const std::u16string verb = s.slot(-2);
  const long n = Find(verb, u" ");
  if (n > 0) {
    const RuleScope acts2(s);
    if (!Rule(s, proc, 2, [&] {
          return IsEntryOf(u" is are am are was were has be been should ", Left(verb, n - 1));
        }))
      return Finish::kGoOn;
    s.setSlot(-2, Left(verb, n) + Cur(s) + u" " + Mid(verb, n + 1));
  } else {
    const RuleAct act3 = Rule(s, proc, 3, [&] { return s.token(-2) != s.PreviousHeadword; });
    if (!act3) return Finish::kGoOn;
    s.setSlot(-2, Cur(s) + u" " + verb);
  }
  s.TargetIndex -= 2;
  return Finish::kHandled;
}

}  // namespace kelvor
