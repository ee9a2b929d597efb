#include "core/ustr.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "english/lookup/lookup_support.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

using english_analysis::LookUp;
using english_analysis::LookUpVerb;

namespace {
constexpr const char* kComparativeProc = "AnalyseComparative";
constexpr const char* kIngProc = "AnalyseIngForm";
}  // namespace

void AnalyseComparative(State& s) {
  const std::u16string key = s.LookupKey;
  // -er: larger, taller, happier; only an adjective is kept ("tower" is no
  // comparative of "tow").
  if (Rule(s, kComparativeProc, 1, [&] { return EndsWith(key, u"er"); })) {
    Trial trial(s);
    const bool found = LookUp(s, 1) || LookUp(s, 2) || LookUp(s, 3, u"y");
    if (found && s.CurrentClass != kClassModifier) trial.Undo();
    if (s.FoundFlag > 0) return;
  }
  // -est: largest, tallest, biggest, happiest.
  if (Rule(s, kComparativeProc, 2, [&] { return EndsWith(key, u"est"); })) {
    (void)(LookUp(s, 2) || LookUp(s, 3) || LookUp(s, 4) || LookUp(s, 4, u"y"));
    return;
  }
  if (Rule(s, kComparativeProc, 3, [&] { return EndsWith(key, u"ly"); })) {
    if (LookUp(s, 2)) return;
  }
  if (Rule(s, kComparativeProc, 4, [&] { return EndsWith(key, u"cally"); })) LookUp(s, 4);
}

void AnalyseIngForm(State& s) {
  if (!Rule(s, kIngProc, 1, [&] { return EndsWith(s.LookupKey, u"ing"); })) return;
  s.IngFormFlag = 1;
  // making: make; going: go; running: run; putting: put before putt.
  if (EndsInDoubledConsonant(WithoutLast(s.LookupKey, 3))) {
    (void)(LookUpVerb(s, 3, u"e") || LookUpVerb(s, 4) || LookUpVerb(s, 3));
  } else {
    (void)(LookUpVerb(s, 3, u"e") || LookUpVerb(s, 3) || LookUpVerb(s, 4));
  }
  if (s.FoundFlag == 0) s.IngFormFlag = 0;
}

}  // namespace kelvor
