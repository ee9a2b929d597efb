// Rule groups of the first stage not built yet: none of them ends the word.
#include "en_fi/cascade/stage1_rules.h"

namespace kelvor::enfi {

bool QuestionAuxiliaryAndVerbFormRules(State&, Stage1Call&) { return false; }
bool VerbalNounPostpositionAndNounPhraseRules(State&, Stage1Call&) { return false; }
bool NameNegatedOlisiAndSuffixRules(State&, Stage1Call&) { return false; }
bool QuantityTimeAndSubjectRules(State&, Stage1Call&) { return false; }
bool PossessionObligationAndNumberRules(State&, Stage1Call&) { return false; }
bool PronounFormRules(State&, Stage1Call&) { return false; }
bool VerbFormAndHaveQuestionRules(State&, Stage1Call&) { return false; }
bool DoQuestionAndGenitiveRules(State&, Stage1Call&) { return false; }
bool DateParticipleAndCoordinationRules(State&, Stage1Call&) { return false; }
bool GenitiveOfAndPostpositionListRules(State&, Stage1Call&) { return false; }

}  // namespace kelvor::enfi
