#include "core/ustr.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "english/lookup/lookup_support.h"
#include "state/rule.h"
#include "state/trial.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/degree_forms.h"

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
  if (auto act1 = Rule(s, kComparativeProc, 1, [&] { return EndsWith(key, u"er"); })) {
    Trial trial(s);
    const bool first_cut = LookUp(s, 1);
    const bool found = first_cut || LookUp(s, 2) || LookUp(s, 3, u"y");
    if (found && s.CurrentClass != kClassModifier) {
      trial.Undo();
      // When the one-letter cut found only another class, the other cuts are
      // still tried as an adjective: "longer" stopped at the verb "longe".
      if (auto act90004 = Rule(s, kComparativeProc, 90004, [&] { return first_cut && s.FoundFlag == 0; })) {
        const auto adjective = [&] { return s.CurrentClass == kClassModifier; };
        (void)(english_analysis::LookUpKeeping(s, 2, u"", adjective) ||
               english_analysis::LookUpKeeping(s, 3, u"y", adjective));
      }
    }
    // A doubled consonant before the ending is cut as well: "bigger",
    // "hotter" were left in English.
    if (auto act90001 = Rule(s, kComparativeProc, 90001, [&] {
          return s.FoundFlag == 0 && EndsInDoubledConsonant(WithoutLast(key, 2));
        })) {
      english_analysis::LookUpKeeping(s, 3, u"",
                                      [&] { return s.CurrentClass == kClassModifier; });
    }
    // The adjective takes the Finnish comparative ending: "older" gave the
    // plain "vanha".
    if (auto act90002 = Rule(s, kComparativeProc, 90002, [&] { return s.FoundFlag > 0; }))
      SetCur(s, FinnishComparative(s, Cur(s)));
    if (s.FoundFlag > 0) return;
  }
  // -est: largest, tallest, biggest, happiest.
  if (auto act2 = Rule(s, kComparativeProc, 2, [&] { return EndsWith(key, u"est"); })) {
    const auto any_cut = [&] {
      return LookUp(s, 2) || LookUp(s, 3) || LookUp(s, 4) || LookUp(s, 4, u"y");
    };
    Trial trial(s);
    bool found = any_cut();
    // A cut that finds another class gives way to a later cut that is an
    // adjective: "longest" stopped at the noun "longe" (a lunge rein). When
    // no cut is an adjective the first find stands, as the list has it.
    if (auto act90801 = Rule(s, kComparativeProc, 90801,
             [&] { return found && s.CurrentClass != kClassModifier; })) {
      trial.Undo();
      const auto adjective = [&] { return s.CurrentClass == kClassModifier; };
      found = english_analysis::LookUpKeeping(s, 2, u"", adjective) ||
              english_analysis::LookUpKeeping(s, 3, u"", adjective) ||
              english_analysis::LookUpKeeping(s, 4, u"", adjective) ||
              english_analysis::LookUpKeeping(s, 4, u"y", adjective) || any_cut();
    }
    // An adjective takes the Finnish superlative ending: "the tallest boy"
    // gave the plain "pitkä poika".
    if (auto act90003 = Rule(s, kComparativeProc, 90003,
             [&] { return found && s.CurrentClass == kClassModifier; }))
      SetCur(s, FinnishSuperlative(s, Cur(s)));
    return;
  }
  if (auto act3 = Rule(s, kComparativeProc, 3, [&] { return EndsWith(key, u"ly"); })) {
    if (LookUp(s, 2)) return;
  }
  if (auto act4 = Rule(s, kComparativeProc, 4, [&] { return EndsWith(key, u"cally"); })) LookUp(s, 4);
}

void AnalyseIngForm(State& s) {
  const RuleAct act1 = Rule(s, kIngProc, 1, [&] { return EndsWith(s.LookupKey, u"ing"); });
  if (!act1) return;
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
