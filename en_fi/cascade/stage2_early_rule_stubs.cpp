// Rule groups of the second stage not built yet: none of them ends the word.
#include "en_fi/cascade/stage2_rules.h"

namespace kelvor::enfi {

bool WordFixNameAndGenitiveRules(State&, Stage2Call&) { return false; }
bool PrepositionNumeralAndAuxiliaryRules(State&, Stage2Call&) { return false; }
bool RelativeTitleAndCoordinationRules(State&, Stage2Call&) { return false; }
bool PrepositionalVerbAndObjectRules(State&, Stage2Call&) { return false; }
bool PendingPrepositionAndRelativeRules(State&, Stage2Call&) { return false; }

}  // namespace kelvor::enfi
