#include "core/ustr.h"
#include "driver/state/codes.h"
#include "en_fi/cascade/cascade.h"

namespace kelvor {

namespace {

// The word's class becomes its code, and its form its mark. Each condition
// that holds writes over the one before it; with none, the mark a rule wrote
// (or the blanks of the sentence start) stays.
void CodeFinishedWord(State& s) {
  AppendCode(s, ClassCodeOf(s.CurrentClass));
  const int t = s.TargetIndex;
  std::u16string_view mark;
  if (s.VerbForm == 1) mark = kMarkPastTense;
  if (s.VerbForm == 2 || s.VerbForm == 3) mark = kMarkPastParticiple;
  if (s.IngFormFlag > 0) mark = kMarkContinuous;
  if (s.PluralFlag > 0) mark = kMarkPlural;
  if (s.genitiveAt(t) > 0) mark = s.PluralFlag > 0 ? kMarkGenitivePlural : kMarkGenitive;
  if (NumericValue(s.slotAt(t)) > 0) mark = kMarkNumeral;
  if (s.CurrentClass == kClassModifier && InWordList(s.NumberWords, s.TypedWord)) {
    mark = kMarkNumeral;
  }
  if (CodesEndWith(s, u"2903") && s.CurrentClass == kClassVerb && s.VerbForm > 1) {
    mark = kMarkPastTense;
  }
  if (!mark.empty()) SetMarkAt(s, t, mark);
}

}  // namespace

// The last stage: every word that reaches its end is coded here.
void EnglishFinnishRules3(State& s) { CodeFinishedWord(s); }

}  // namespace kelvor
