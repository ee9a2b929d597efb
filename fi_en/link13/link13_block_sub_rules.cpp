// The sub-rules only link 13's inner block calls: an object pronoun turned
// into the subject of the verb after it, a possession question with "does"
// and "have", and a first name joined with its surname.
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

// The subject with "was"/"were" of each object pronoun; no subject text is
// itself a later key, so the rows can be tried in turn on the same slot.
constexpr TextPairRow kPronounRows[] = {
    {1, u"me", u"I was"},       {2, u"you", u"you were"}, {3, u"us", u"we were"},
    {4, u"them", u"they were"}, {5, u"him", u"he was"},   {6, u"her", u"she was"},
    {7, u"its", u"it was"},
};

}  // namespace

void RewritePronounAsPastSubject(State& s) {
  RunRuleRows(
      s, "RewritePronounAsPastSubject", kPronounRows,
      [&](const TextPairRow& row) { return s.slot(-2) == row.looks_for; },
      [&](const TextPairRow& row) { s.setSlot(-2, row.writes); });
  const long blank = FirstBlank(s.slot(-2));
  // Before a verb in its dictionary form only the subject stays.
  if (auto act8 = Rule(s, "RewritePronounAsPastSubject", 8, [&] { return blank > 0 && s.VerbForm == 0; }))
    s.setSlot(-2, Left(s.slot(-2), blank - 1));
}

Finish BuildWhatDoesHaveQuestion(State& s) {
    const std::u16string_view auxiliary = s.PluralFlag > 0 ? u"do" : u"does";
    const RuleScope acts1(s);
    if (!Rule(s, "BuildWhatDoesHaveQuestion", 1, [&] {
          return LastLettersIn(u" lla llä ", s.token(0), 3) &&
                 IsEntryOf(u" what where when why how ", s.slot(-2)) && s.token(2) == u"on";
        }))
      return Finish::kGoOn;
    s.setSlot(-2, s.slot(-2) + u" " + std::u16string(auxiliary));
    MatchCapitalisationAndPlural(s);
    s.setSlot(0, u"the " + s.slot(0) + u" have");
    AppendCode(s, u"88");
    s.SourceIndex += 2;
    return Finish::kHandled;
}

Finish JoinPersonName(State& s) {
  using namespace fien;
    // The name must be followed by a blank and a capitalised word.
  if (!InRange([&] { return s.token(1) == u" "; })) return Finish::kGoOn;
  if (!InRange([&] { return !NotUpperStart(s.token(2)); })) return Finish::kGoOn;
  const std::u16string name = Lower(s.token(0));
  if (auto act3 = Rule(s, "JoinPersonName", 3, [&] { return IsEntryOf(s.FemaleFirstNames, name); })) {
    s.TrackedPossessive = u"her";
    FiEn(s).FirstNameFlag = 1;
  }
  if (auto act4 = Rule(s, "JoinPersonName", 4, [&] { return IsEntryOf(s.MaleFirstNames, name); })) {
    s.TrackedPossessive = u"his";
    FiEn(s).FirstNameFlag = 1;
  }
  if (FiEn(s).FirstNameFlag <= 0) return Finish::kGoOn;
  const int name_slot = s.TargetIndex;
  const std::u16string next = Lower(s.token(2));
  const int previous_plural = s.PreviousPluralFlag;
  // The next word is looked up on trial: a refusal leaves its slot, the
  // word's class, headword, entry, number and pending word as they were.
  Trial trial(s);
  s.LookupKey = next;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) {
    s.LookupKey = next;
    AnalyseWordForm(s);
  }
  const auto join = [&] {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(name_slot, s.slotAt(name_slot) + u" " + s.slotAt(name_slot + 1));
    s.TargetIndex = name_slot;
    s.SourceIndex += 2;
  };
  if (auto act7 = Rule(s, "JoinPersonName", 7, [&] {
        return s.FoundFlag > 0 && !s.PendingWord.empty() && s.token(0) == s.slotAt(name_slot);
      })) {
    join();
    return Finish::kHandled;
  }
  if (auto act8 = Rule(s, "JoinPersonName", 8, [&] {
        return s.FoundFlag > 0 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PreviousPluralFlag > 0;
      })) {
    // The next word is translated later by itself.
    trial.Undo();
    s.PreviousPluralFlag = previous_plural;
    s.PendingWord.clear();
    return Finish::kHandled;
  }
  if (auto act9 = Rule(s, "JoinPersonName", 9, [&] {
        return s.genitiveAt(name_slot + 1) > 0 && s.FoundFlag > 0 &&
               Contains(s.slotAt(name_slot), u" ");
      })) {
    trial.Undo();
    s.PreviousPluralFlag = previous_plural;
    s.CurrentClass = kClassNoun;
    s.setGenitiveAt(name_slot, 0);
    s.setSeparator(u", ");
    return Finish::kGoOn;
  }
  s.LookupKey = next;
  if (auto act10 = Rule(s, "JoinPersonName", 10, [&] { return s.FoundFlag > 0 && s.slotAt(name_slot + 1) == next; })) {
    join();
    return Finish::kHandled;
  }
  if (s.FoundFlag <= 0) {
    // Nothing was found: nothing of the trial stays.
    trial.Undo();
    s.PreviousPluralFlag = previous_plural;
    s.LookupKey = next;
    return Finish::kGoOn;
  }
  const RuleScope acts12(s);
  Rule(s, "JoinPersonName", 12, [] { return true; });
  trial.Undo();
  s.PreviousPluralFlag = previous_plural;
  s.LookupKey = name;
  return Finish::kHandled;
}

}  // namespace kelvor
