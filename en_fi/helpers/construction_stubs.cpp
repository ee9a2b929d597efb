// Construction helpers not built yet: each changes nothing and leaves
// RuleFiredFlag as it was, so a caller that tests the flag goes on.
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor {

void InflectWordSlot(State&, int, int, int) {}
void ConjugateForSubject(State&) {}
void JoinWithPrevious(State&) {}
void AttachPossessiveSuffix(State&, int&) {}
void InflectPossessedNoun(State&, int&) {}
void TurnPronounIntoGenitive(State&, int) {}
void InflectGerundAfterPreposition(State&) {}
void RewriteHavePossession(State&, int, int&) {}
void BuildPastPassiveWithObject(State&) {}
void BuildPresentPassiveWithObject(State&) {}
void BuildPerfectParticiple(State&, int&) {}
void InflectGerundAfterEarlierPreposition(State&) {}
void BuildThirdPersonPresent(State&) {}
void InflectCommaList(State&, int&) {}
void InflectCoordinatedNouns(State&, int&) {}
void RewriteHaveQuestion(State&, int&) {}
void RewriteIAm(State&, int&) {}
void AttachPossessiveSuffixToNoun(State&, int&) {}
void InflectNounGenitive(State&, int) {}
void RewriteLastTime(State&) {}
void InflectNounNumber(State&, int) {}
void RestoreSubjectPronoun(State&, int&) {}
void RepairNationalityWord(State&) {}
void TranslatePossessiveDeterminer(State&) {}
void BuildDoQuestion(State&) {}
void InflectNounList(State&, int&) {}
void RewritePerfectProgressive(State&) {}
void BuildPresentPassive(State&) {}
void BuildPastPassive(State&) {}
void BuildPassiveParticiple(State&) {}
void BuildPerfectTense(State&) {}
void BuildModalQuestion(State&) {}
void InflectNounPartitivePlural(State&) {}
void JoinNounNoun(State&) {}
void RewriteHadHasSubject(State&) {}

}  // namespace kelvor
