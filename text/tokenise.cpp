#include "text/tokenise.h"

namespace kelvor {

// Words split at blanks until the tokeniser's rules are in place.
void TokeniseSentence(State& s) {
  s.OutputSentence.clear();
  const std::u16string sentence =
      s.SentenceIndex >= 0 && static_cast<size_t>(s.SentenceIndex) < s.SourceSentences.size()
          ? Trim(s.SourceSentences[static_cast<size_t>(s.SentenceIndex)])
          : std::u16string();
  int slot = 0;
  size_t pos = 0;
  while (pos < sentence.size()) {
    size_t blank = sentence.find(u' ', pos);
    std::u16string word = sentence.substr(pos, blank == std::u16string::npos ? std::u16string::npos : blank - pos);
    s.setTokenAt(++slot, word);
    s.setTokenAt(++slot, u" ");
    if (blank == std::u16string::npos) break;
    pos = blank + 1;
  }
  s.SourceTokenCount = slot;
}

}  // namespace kelvor
