#include "core/ustr.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

using english_analysis::LookUp;
using english_analysis::LookUpKeeping;

namespace {
constexpr const char* kProc = "AnalysePluralNoun";
}

void AnalysePluralNoun(State& s) {
  s.PluralFlag = 1;
  s.LookupKey = Trim(s.LookupKey);
  const std::u16string key = s.LookupKey;
  // After a number the special plurals get the first chance: "3 lives".
  const bool number_before =
      s.SourceIndex > 2 && InRange([&] { return NumericValue(s.token(-2)) != 0; });
  const bool plain_s = EndsWith(key, u"s") && !EndsWith(key, u"'s");

  if (auto act3 = Rule(s, kProc, 3, [&] { return plain_s && !number_before; })) {
    if (LookUpKeeping(s, 1, u"", [&] { return s.CurrentClass != kClassModifier; })) return;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return EndsWith(key, u"ies"); })) {
    if (LookUp(s, 3, u"y")) return;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return EndsWith(key, u"ves"); })) {
    if (LookUp(s, 3, u"f") || LookUp(s, 3, u"fe") || LookUp(s, 1)) return;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return plain_s; })) {
    Trial trial(s);
    const bool found = LookUp(s, 1) || LookUp(s, 2);
    if (found && s.CurrentClass == kClassOther) trial.Undo();
    if (s.FoundFlag > 0) return;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return EndsWith(key, u"men"); })) {
    LookUp(s, 2, u"an");
    return;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return EndsWith(key, u"ice"); })) {
    LookUp(s, 3, u"ouse");
    return;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return EndsWith(key, u"ren"); })) {
    LookUp(s, 3);
    return;
  }
  s.PluralFlag = 0;
}

}  // namespace kelvor
