// Lookups of a cut English key that the affix analysers share: a plain try
// and a try whose candidate is kept only when it has the wanted class.
#pragma once

#include <string>
#include <utility>

#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor::english_analysis {

// LookupKey without its last `strip` letters followed by `ending`; true when
// the dictionary holds it (its translation is then a new output slot).
inline bool LookUp(State& s, int strip, std::u16string ending = u"") {
  LookUpWord(s, strip, std::move(ending));
  return s.FoundFlag > 0;
}

// The same, keeping the candidate only when keep() holds for it; a refused
// candidate leaves no trace.
template <typename Keep>
bool LookUpKeeping(State& s, int strip, std::u16string ending, Keep&& keep) {
  Trial trial(s);
  if (!LookUp(s, strip, std::move(ending))) return false;
  if (keep()) return true;
  trial.Undo();
  return false;
}

// A candidate kept only as a verb.
inline bool LookUpVerb(State& s, int strip, std::u16string ending = u"") {
  return LookUpKeeping(s, strip, std::move(ending), [&] { return s.CurrentClass == kClassVerb; });
}

// The verb of a regular past form: used, walked, carried, stopped. VerbForm
// is 1 when one was found, 0 otherwise.
inline bool LookUpRegularPastVerb(State& s) {
  s.VerbForm = 1;
  const bool found =
      LookUpVerb(s, 1) || LookUpVerb(s, 2) || LookUpVerb(s, 3, u"y") || LookUpVerb(s, 3);
  s.VerbForm = found ? 1 : 0;
  return found;
}

}  // namespace kelvor::english_analysis
