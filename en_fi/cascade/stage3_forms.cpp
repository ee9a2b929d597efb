#include "en_fi/cascade/stage3_rules.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

std::u16string FormIn(State& s, int mode, std::u16string_view word, int k) {
  std::u16string built(word);
  BuildFinnishParadigm(s, mode, built);
  if (s.CutCount > Len(built) || k < 0 || k > 10) return std::u16string(word);
  return Left(built, Len(built) - s.CutCount) + s.ParadigmEndings[static_cast<size_t>(k)];
}

}  // namespace

std::u16string NounForm(State& s, std::u16string_view word, int k) {
  return FormIn(s, kParadigmNoun, word, k);
}
std::u16string VerbFormOf(State& s, std::u16string_view word, int k) {
  return FormIn(s, kParadigmVerb, word, k);
}
std::u16string StemOf(const State& s, std::u16string_view word) {
  if (s.CutCount > Len(word)) return std::u16string(word);
  return Left(word, Len(word) - s.CutCount);
}

}  // namespace kelvor::enfi
