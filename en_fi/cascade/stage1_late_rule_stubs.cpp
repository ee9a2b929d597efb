// Rule groups of the first stage not built yet: none of them ends the word.
#include "en_fi/cascade/stage1_rules.h"

namespace kelvor::enfi {

bool SingleWordFixRules(State&, Stage1Call&) { return false; }
bool WithSubjectPronounAndObjectRules(State&, Stage1Call&) { return false; }
bool PrepositionalPhraseAndIngRules(State&, Stage1Call&) { return false; }
bool CodeRepairAndMassaRules(State&, Stage1Call&) { return false; }
bool CompassParticipleAndWillQuestionRules(State&, Stage1Call&) { return false; }
bool WithOfAndPassiveJoinRules(State&, Stage1Call&) { return false; }
bool ParticipleWillBeAndGenitiveJoinRules(State&, Stage1Call&) { return false; }
bool PassivePerfectAndQuestionRules(State&, Stage1Call&) { return false; }
bool SenseQuantityAndHaveSubjectRules(State&, Stage1Call&) { return false; }
bool HeadwordPronounOrderAndConditionalRules(State&, Stage1Call&) { return false; }

}  // namespace kelvor::enfi
