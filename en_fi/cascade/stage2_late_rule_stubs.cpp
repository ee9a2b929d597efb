// Rule groups of the second stage not built yet: none of them ends the word.
#include "en_fi/cascade/stage2_rules.h"

namespace kelvor::enfi {

bool GenitiveClassAndNameMergeRules(State&, Stage2Call&) { return false; }
bool NumeralPossessiveAndPassiveRules(State&, Stage2Call&) { return false; }
bool RelativePostpositionAndObjectCaseRules(State&, Stage2Call&) { return false; }
bool PredicateAdjectiveAndDeterminerRules(State&, Stage2Call&) { return false; }
bool GenitiveMergeAndFiniteVerbRules(State&, Stage2Call&) { return false; }
bool NameSubjectAndPostpositionRules(State&, Stage2Call&) { return false; }
bool LateGenitivePluralAndVerbRules(State&, Stage2Call&) { return false; }
bool ParticiplePluralAndPurposeRules(State&, Stage2Call&) { return false; }
bool CaseWordOrderAndClosingVerbRules(State&, Stage2Call&) { return false; }

}  // namespace kelvor::enfi
