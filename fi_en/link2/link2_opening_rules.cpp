// The opening of the second link: the windows get their turn once, then the
// link's first rule groups run in order.
#include "fi_en/link2/link2_opening_rules.h"

#include "fi_en/link2/link2_rules.h"

namespace kelvor::fien {

bool Link2OpeningRules(State& s) {
  s.PumpEvents();
  return ClockTimeAfterNumber(s) || GenitiveAndSenseRules(s) || PassiveAndPossessiveRules(s) ||
         ContinuousAndAdessiveRules(s) || NameAndQuantityRules(s) || YearAndAgeRules(s) ||
         TitleMonthAndNumberRules(s);
}

}  // namespace kelvor::fien
