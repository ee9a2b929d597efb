// The second English source-word analysis: the rule groups that run when the
// first analysis finished nothing, in order, on a copy of the key of their
// own.
#include "english/tagging/source_tagging.h"
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace entag {

bool LookUpIngVerb(State& s) {
  return LookUpPlain(s, Accept::kVerb, 3) || LookUpPlain(s, Accept::kVerb, 3, u"e") ||
         LookUpPlain(s, Accept::kVerb, 4);
}

void VerbReplacesPrevious(State& s) {
  s.setSlot(-2, s.slot(0));
  s.TargetIndex -= 2;
  DropLastCode(s);
}

}  // namespace entag

Finish TagEnglishSourceWord2(State& s) {
  using namespace entag;
  Tagging t{s, 0, s.LookupKey, 0};
  (void)(WordEndingRules(t) || AfterPossessiveRules(t) || ProgressiveAndWhenRules(t) ||
         QuestionOpeningRules(t) || ModalAndPronounRules(t) || GerundRules(t) ||
         PreviousWordReadingRules(t) || PrepositionAndDeterminerRules(t) ||
         ParticipleReadingRules(t) || NameAndPhraseRules(t) || WhoAndContinuousRules(t) ||
         SubjectVerbAndPlainLookupRules(t) || LastReadingRules(t));
  return t.answer;
}

}  // namespace kelvor
