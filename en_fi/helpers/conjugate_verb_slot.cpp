#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "finnish/paradigm/build_finnish_paradigm.h"

namespace kelvor {

void ConjugateVerbSlot(State& s, int slot, int form, std::u16string_view ending) {
  if (s.TargetIndex > 2 && form == 4 && s.slotAt(s.TargetIndex - 2) == u"ovat") form = 5;
  std::u16string word = s.slotAt(slot);
  std::u16string rest;
  if (const long blank = Find(word, u" "); blank > 0) {
    rest = Mid(word, blank);
    word = Left(word, blank - 1);
  }
  std::u16string tail(ending);
  if (!tail.empty() && EndsWith(word, u"ä")) tail = ReplaceAll(tail, u"a", u"ä");
  BuildFinnishParadigm(s, kParadigmVerb, word);
  if (s.CutCount > Len(word) || form < 0 || form > 10) return;
  s.setSlotAt(slot, Left(word, Len(word) - s.CutCount) +
                        s.ParadigmEndings[static_cast<size_t>(form)] + tail + rest);
}

}  // namespace kelvor
