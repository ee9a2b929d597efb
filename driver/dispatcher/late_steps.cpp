#include "driver/dispatcher/late_steps.h"

#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

void Put(State& s, std::u16string_view text, int word_class) {
  if (s.FoundFlag > 0) {
    s.setSlot(0, text);
    s.setGenitive(0, 0);
    s.FoundFlag = 1;
    s.CurrentClass = word_class;
    return;
  }
  Append(s, text, word_class);
}

void PutGenitive(State& s, std::u16string_view text, int word_class) {
  Put(s, text, word_class);
  s.setGenitive(0, 1);
}

bool Take(State& s, int strip_count, std::u16string_view ending) {
  return Keep(
      s, [&] { Lookup(s, strip_count, ending); }, [] { return true; });
}

bool TakeFirstOf(State& s, std::initializer_list<Cut> cuts) {
  for (const Cut& cut : cuts) {
    if (Take(s, cut.strip, cut.ending)) return true;
  }
  return false;
}

bool TakeVerb(State& s, int strip_count, std::u16string_view ending) {
  return Keep(
      s, [&] { Lookup(s, strip_count, ending); }, [&] { return s.CurrentClass == kClassVerb; });
}

bool TakeNoun(State& s, int strip_count, std::u16string_view ending) {
  return Keep(
      s, [&] { Lookup(s, strip_count, ending); }, [&] { return IsNounClass(s.CurrentClass); });
}

bool TakeWithPreference(State& s, int preference, int strip_count, std::u16string_view ending) {
  s.PossessiveBeforeFlag = preference;
  return Take(s, strip_count, ending);
}

void DropWord(Word& w) { SkipCurrentWord(w); }

bool EndsInPluralVerb(const State& s) { return EndingIn(s, u" vat vät ", 3); }

bool BlankFollows(const State& s) {
  return InRange([&] { return Separator(s) == u" "; });
}

}  // namespace kelvor::dispatch
