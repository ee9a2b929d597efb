// Whole rules that several links of the Finnish-to-English rule list write
// alike: each link calls the one written here with its own rule identity.
#include <string>

#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

WordAhead ReadWordAhead(State& s, int k) {
  WordAhead ahead;
  const std::u16string word = Lower(s.token(k));
  if (word.empty()) return ahead;
  const int current = s.TargetIndex;
  const int last_class = s.LastLookupClass;
  const bool has_readings = current >= 0 && current < static_cast<int>(s.SlotReadings.size());
  const std::u16string readings = has_readings ? s.SlotReadings[static_cast<size_t>(current)] : u"";
  Trial trial(s);
  s.LookupKey = word;
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag > 0 && s.TargetIndex == current + 1) {
    ahead = {true, s.CurrentClass, s.genitive(0) > 0, s.PendingWord, s.Headword};
  }
  trial.Undo();
  s.LastLookupClass = last_class;
  if (has_readings) s.SlotReadings[static_cast<size_t>(current)] = readings;
  return ahead;
}

bool FinishGenitiveAfterNoun(State& s, const char* procedure, int number) {
  const RuleScope rule_acts(s);
  if (!Rule(s, procedure, number, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      }))
    return false;
  MatchCapitalisationAndPlural(s);
  SetMarkAt(s, s.TargetIndex, kMarkGenitive);
  AppendCode(s, u"01");
  return true;
}

bool JoinGenitivesWithAnd(State& s, const char* procedure, int number) {
  const RuleScope rule_acts_2(s);
  if (!Rule(s, procedure, number, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"and" && s.mark(-4) == kMarkGenitive;
      }))
    return false;
  MatchCapitalisationAndPlural(s);
  s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
  s.TargetIndex -= 4;
  DropLastCode(s);
  return true;
}

}  // namespace kelvor
