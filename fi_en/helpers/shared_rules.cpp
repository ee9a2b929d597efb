// Whole rules that several links of the Finnish-to-English rule list write
// alike: each link calls the one written here with its own rule identity.
#include <string>

#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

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
