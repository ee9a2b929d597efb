#include "text/tokenise.h"

#include "core/ustr.h"

namespace kelvor {

// Until the tokeniser's rules are in place: the sentence is trimmed in place,
// split at blanks, and a word's trailing punctuation mark becomes its
// separator.
void TokeniseSentence(State& s) {
  s.OutputSentence.clear();
  s.SourceTokenCount = 0;
  if (s.SentenceIndex < 0 || static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size())
    return;
  std::u16string& sentence = s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
  sentence = ReplaceAll(Trim(sentence), u"  ", u" ");
  int slot = 0;
  size_t pos = 0;
  while (pos < sentence.size()) {
    size_t blank = sentence.find(u' ', pos);
    if (blank == std::u16string::npos) blank = sentence.size();
    std::u16string word = sentence.substr(pos, blank - pos);
    pos = blank + 1;
    if (word.empty()) continue;
    std::u16string separator = u" ";
    if (word.size() > 1 && Contains(u".,!?;:", Right(word, 1))) {
      separator = Right(word, 1) + u" ";
      word.pop_back();
    }
    s.setTokenAt(++slot, word);
    s.setTokenAt(++slot, separator);
  }
  s.SourceTokenCount = slot;
}

}  // namespace kelvor
