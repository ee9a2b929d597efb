#include <string_view>

#include "core/ustr.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "state/rule.h"

namespace kelvor {

using english_analysis::LookUp;
using english_analysis::LookUpRegularPastVerb;

namespace {

constexpr const char* kProc = "AnalysePastForm";
// Finnish for the "over-" of an English verb: done too much.
constexpr std::u16string_view kTooMuch = u" liikaa";

// Two verbs whose Finnish infinitive is given here rather than read from the
// dictionary.
struct FixedVerb {
  std::u16string_view base;
  std::u16string_view finnish;
};
constexpr FixedVerb kFixedVerbs[] = {{u"go", u"mennä"}, {u"do", u"tehdä"}};

}  // namespace

void AnalysePastForm(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsWith(s.LookupKey, u"ed"); })) {
    if (LookUpRegularPastVerb(s)) return;
  }
  std::u16string over;
  s.VerbForm = 0;
  if (auto act3 = Rule(s, kProc, 3, [&] { return StartsWith(s.LookupKey, u"over"); })) {
    over = kTooMuch;
    s.LookupKey = Mid(s.LookupKey, 5);
    if (LookUp(s, 0)) {
      s.setSlot(0, s.slot(0) + over);
      return;
    }
  }
  const IrregularVerbTable& verbs = s.IrregularVerbList;
  long position = 0;
  if (auto act4 = Rule(s, kProc, 4, [&] { return verbs.FindPastForm(s.LookupKey) > 0; })) {
    s.VerbForm = 1;
    position = verbs.FindPastForm(s.LookupKey);
  } else if (auto act5 = Rule(s, kProc, 5, [&] { return verbs.FindParticiple(s.LookupKey) > 0; })) {
    s.VerbForm = 2;
    position = verbs.FindParticiple(s.LookupKey);
  }
  if (s.VerbForm == 0) return;

  // The record's base form: from the "*" before the hit to the next "#".
  const std::u16string& text = verbs.Text();
  long start = position;
  while (start > 0 && CharAt(text, start) != u"*") --start;
  const long hash = Find(text, u"#", start + 1);
  const std::u16string base = Mid(text, start + 1, hash - start - 1);
  s.LookupKey = base;
  s.setToken(0, base);
  s.FoundFlag = 0;

  for (const FixedVerb& verb : kFixedVerbs) {
    if (auto act6 = Rule(s, kProc, 6, [&] { return base == verb.base; })) {
      s.appendSlot(verb.finnish);
      s.FoundFlag = 1;
      s.CurrentClass = kClassVerb;
      s.Headword = verb.base;
    }
  }
  if (s.FoundFlag == 0) LookUp(s, 0);
  s.PumpEvents();
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.FoundFlag > 0 && !over.empty(); }))
    s.setSlot(0, s.slot(0) + over);
}

}  // namespace kelvor
