// A translation that begins with an English preposition ("from the
// beginning"): the preposition moves to PendingWord, to be placed in front
// of the whole phrase, and the articles after it go.
#include "core/nested_reads.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"

namespace kelvor {

void SplitLeadingPreposition(State& s) {
  const NestedProcedureReads nested;
  const std::u16string slot = s.slot(0);
  const long blank = Find(slot, u" ");
  if (blank == 0) return;
  const std::u16string first = Left(slot, blank - 1);
  if (!InWordList(s.CasePrepositions, first)) return;
  s.PendingWord = first;
  // An article later in the phrase goes too; one blank stays in its place.
  std::u16string rest = Mid(slot, blank);
  for (const std::u16string_view article : {u" a ", u" an ", u" the "}) {
    rest = ReplaceAll(rest, article, u" ");
  }
  s.setSlot(0, Trim(rest));
  s.CurrentClass = kClassNoun;
}

}  // namespace kelvor
