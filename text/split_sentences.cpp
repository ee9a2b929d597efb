#include "text/split_sentences.h"

#include "core/ustr.h"

namespace kelvor {

// Until the splitter's normalisation is in place, only the sentence marks
// are placed: after "?", "!" and a full stop that ends a word, and in place
// of line breaks.
void SplitSentences(State& s) {
  std::u16string& text = s.WorkTexts[1];
  s.WorkTexts[4] = text;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'.' && i + 1 < text.size() && text[i + 1] > u' ') text[i] = u'*';
  }
  text += u"@@";
  text = ReplaceAll(text, u"\r\n\r\n", u"@@");
  text = ReplaceAll(text, u"\r\n", u"@@");
  text = ReplaceAll(text, u"?", u"?@@");
  text = ReplaceAll(text, u"!", u"!@@");
  text = ReplaceAll(text, u".", u".@@");
  text = ReplaceAll(text, u"*", u".");
  text = ReplaceAll(text, u"@@ @@", u"@@");
  text = ReplaceAll(text, u"@@@@", u"@@");
  text = ReplaceAll(text, u". ", u"@@");
  s.SourceSentences.clear();
  size_t start = 0;
  for (;;) {
    const size_t mark = text.find(u"@@", start);
    if (mark == std::u16string::npos) {
      s.SourceSentences.push_back(text.substr(start));
      break;
    }
    s.SourceSentences.push_back(text.substr(start, mark - start));
    start = mark + 2;
  }
  s.TranslatedSentences = s.SourceSentences;
  s.SentenceCount = static_cast<int>(s.SourceSentences.size()) - 1;
}

}  // namespace kelvor
