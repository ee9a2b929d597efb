#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor {

void EnglishFinnishRules2(State& s) {
  using namespace enfi;
  Stage2Call call;
  s.FunctionCodeSeen = FunctionCodePositions(s);
  if (WordFixNameAndGenitiveRules(s, call)) return;
  if (PrepositionNumeralAndAuxiliaryRules(s, call)) return;
  if (RelativeTitleAndCoordinationRules(s, call)) return;
  if (PrepositionalVerbAndObjectRules(s, call)) return;
  if (PendingPrepositionAndRelativeRules(s, call)) return;
  if (GenitiveClassAndNameMergeRules(s, call)) return;
  if (NumeralPossessiveAndPassiveRules(s, call)) return;
  if (RelativePostpositionAndObjectCaseRules(s, call)) return;
  if (PredicateAdjectiveAndDeterminerRules(s, call)) return;
  if (GenitiveMergeAndFiniteVerbRules(s, call)) return;
  if (NameSubjectAndPostpositionRules(s, call)) return;
  if (LateGenitivePluralAndVerbRules(s, call)) return;
  if (ParticiplePluralAndPurposeRules(s, call)) return;
  if (CaseWordOrderAndClosingVerbRules(s, call)) return;
  EnglishFinnishRules3(s);
}

}  // namespace kelvor
