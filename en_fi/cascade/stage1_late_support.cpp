// Shared actions of the later rule groups of the first stage.
#include "en_fi/cascade/stage1_late_support.h"

#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

std::u16string ParadigmStem(State& s, int mode, std::u16string_view word) {
  std::u16string built(word);
  BuildFinnishParadigm(s, mode, built);
  return StemOf(s, built);
}

std::u16string MassaForm(State& s) {
  const FirstWordSplit verb = SplitFirstWord(Cur(s));
  const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
  const std::u16string suffix = BackVowelVerb(s) ? u"massa" : u"mässä";
  return stem + PresentWithEnding(s, suffix) + verb.rest;
}

void SplitOffPreposition(State& s, std::u16string_view preposition, std::u16string_view moved) {
  const std::u16string word(moved);
  s.appendSlot(u" ");
  s.appendSlot(word);
  s.setSlot(-2, preposition);
  AppendCode(s, u"9001");
}

}  // namespace kelvor::enfi
