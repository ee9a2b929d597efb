#include <cassert>

#include "driver/state/codes.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage1_rules.h"

namespace kelvor {

void EnglishFinnishRules1(State& s) {
  using namespace enfi;
  Stage1Call call;
  ReplaceCodes(s, kCodePhrase, kCodeAbsorbed);
  ReplaceCodes(s, kCodeFinnishModal, u"95");
  // The word's translation moves to the slot after the last coded word.
  const int slot = static_cast<int>(Len(s.CodeString)) + 1;
  if (slot != s.TargetIndex) {
    s.setSlotAt(slot, s.slotAt(s.TargetIndex));
    s.TargetIndex = slot;
  }
  call.NewSlot = slot;
  assert(CodeInvariantHolds(s));
  if (QuestionAuxiliaryAndVerbFormRules(s, call)) return;
  if (VerbalNounPostpositionAndNounPhraseRules(s, call)) return;
  if (NameNegatedOlisiAndSuffixRules(s, call)) return;
  if (QuantityTimeAndSubjectRules(s, call)) return;
  if (PossessionObligationAndNumberRules(s, call)) return;
  if (PronounFormRules(s, call)) return;
  if (VerbFormAndHaveQuestionRules(s, call)) return;
  if (DoQuestionAndGenitiveRules(s, call)) return;
  if (DateParticipleAndCoordinationRules(s, call)) return;
  if (GenitiveOfAndPostpositionListRules(s, call)) return;
  if (SingleWordFixRules(s, call)) return;
  if (WithSubjectPronounAndObjectRules(s, call)) return;
  if (PrepositionalPhraseAndIngRules(s, call)) return;
  if (CodeRepairAndMassaRules(s, call)) return;
  if (CompassParticipleAndWillQuestionRules(s, call)) return;
  if (WithOfAndPassiveJoinRules(s, call)) return;
  if (ParticipleWillBeAndGenitiveJoinRules(s, call)) return;
  if (PassivePerfectAndQuestionRules(s, call)) return;
  if (SenseQuantityAndHaveSubjectRules(s, call)) return;
  if (HeadwordPronounOrderAndConditionalRules(s, call)) return;
  EnglishFinnishRules2(s);
}

}  // namespace kelvor
