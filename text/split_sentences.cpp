#include "text/split_sentences.h"

namespace kelvor {

// The whole text is one sentence until the splitter's rules are in place.
void SplitSentences(State& s) {
  s.WorkTexts[1] += u"@@";
  s.WorkTexts[4] = s.WorkTexts[1];
  s.SourceSentences = {s.WorkTexts[1].substr(0, s.WorkTexts[1].size() - 2), u""};
  s.TranslatedSentences = s.SourceSentences;
  s.SentenceCount = 1;
}

}  // namespace kelvor
