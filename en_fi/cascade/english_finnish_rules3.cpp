// The last stage of the English-to-Finnish cascade: its rule groups in
// order, the realignment of the word in the middle, and the default coding
// that gives every word reaching its end a class code and a feature mark.
#include <cassert>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace enfi {

namespace {

// The mark of a finished word: each condition that holds writes its mark
// over the one before it, so the last that holds wins.
struct MarkCondition {
  bool (*holds)(const State& s);
  std::u16string_view mark;
};

constexpr MarkCondition kMarkConditions[] = {
    {[](const State& s) { return s.VerbForm == 1; }, kMarkPastTense},
    {[](const State& s) { return s.VerbForm == 2; }, kMarkPastParticiple},
    {[](const State& s) { return s.VerbForm == 3; }, kMarkPastParticiple},
    {[](const State& s) { return s.IngFormFlag > 0; }, kMarkContinuous},
    {[](const State& s) { return s.PluralFlag > 0; }, kMarkPlural},
    {[](const State& s) { return s.genitive(0) > 0; }, kMarkGenitive},
    {[](const State& s) { return s.genitive(0) > 0 && s.PluralFlag > 0; }, kMarkGenitivePlural},
    {[](const State& s) { return NumericValue(s.slot(0)) > 0; }, kMarkNumeral},
    {[](const State& s) {
       return s.CurrentClass == kClassModifier && InWordList(s.NumberWords, s.TypedWord);
     },
     kMarkNumeral},
    // A verb right after a subject pronoun is a past tense, not a participle.
    {[](const State& s) {
       return CodesEnd(s, u"2903") && s.CurrentClass == kClassVerb && s.VerbForm > 1;
     },
     kMarkPastTense},
};

// The word's class becomes its code; with no condition holding, the mark a
// rule wrote (or the blanks of the sentence start) stays.
void CodeFinishedWord(State& s) {
  AppendCode(s, ClassCodeOf(s.CurrentClass));
  std::u16string_view mark;
  for (const MarkCondition& condition : kMarkConditions) {
    if (InRange([&] { return condition.holds(s); })) mark = condition.mark;
  }
  if (!mark.empty()) SetMarkAt(s, s.TargetIndex, mark);
}

}  // namespace

void RealignWord(State& s) {
  const int next = static_cast<int>(Len(s.CodeString)) + 1;
  if (s.TargetIndex != next) {
    s.setSlotAt(next, s.slot(0));
    s.TargetIndex = next;
  }
  s.LastFinishedClass = s.CurrentClass;
}

}  // namespace enfi

void EnglishFinnishRules3(State& s) {
  using namespace enfi;
  assert(CodeInvariantHolds(s));
  s.FunctionCodeSeen = FunctionCodePositions(s);
  if (HeadwordAndMergeRules(s)) return;
  if (SenseAndPronounRules(s)) return;
  AuxiliaryAndPrepositionRules(s);
  if (NameAndVerbMoveRules(s)) return;
  VerbAfterNounRules(s);
  if (KunAndGenitiveRules(s)) return;
  PerfectAndGoingToRules(s);
  if (PostpositionPhraseRules(s)) return;
  ParticipleAndCopulaRules(s);
  SenseNameAndIngRules(s);
  RealignWord(s);
  ModalAndQuestionRules(s);
  if (PrepositionalPhraseRules(s)) return;
  if (CodeRepairAndOfRules(s)) return;
  if (VerbRepairAndNameJoinRules(s)) return;
  if (ProgressiveAndObjectRules(s)) return;
  if (ClassAndNumberRules(s)) return;
  if (GenitiveMergeRules(s)) return;
  ClosingRules(s);
  CodeFinishedWord(s);
}

}  // namespace kelvor
