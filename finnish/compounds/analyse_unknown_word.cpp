#include "finnish/compounds/analyse_unknown_word.h"

#include "text/unknown_words.h"

namespace kelvor {

void AnalyseUnknownWord(State& s) {
  if (s.TargetLetter() == u'S') {
    // An English-source word always comes back: as typed, as a name, listed.
    s.FoundFlag = 1;
    s.appendSlot(s.TypedWord);
    s.CurrentClass = 2;
    ListUnknownWordInBox(s, s.tokenAt(s.SourceIndex));
    return;
  }
  s.FoundFlag = 0;
}

}  // namespace kelvor
