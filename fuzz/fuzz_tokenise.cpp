// Feeds arbitrary UTF-8 text through the sentence splitter and the tokeniser,
// in both translation directions, and checks the token layout they leave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/encoding.h"
#include "state/state.h"
#include "text/escape_marks.h"
#include "text/split_sentences.h"
#include "text/tokenise.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void Run(const std::u16string& text, const char16_t* direction) {
  kelvor::State s;
  s.DirectionCode = direction;
  s.WorkTexts[1] = text + u"@@";
  kelvor::SplitSentences(s);
  Check(s.SentenceCount + 1 == static_cast<int>(s.SourceSentences.size()));
  for (int i = 0; i < s.SentenceCount; ++i) {
    Check(s.SourceSentences[static_cast<size_t>(i)].find(u"@@") == std::u16string::npos);
    s.SentenceIndex = i;
    kelvor::TokeniseSentence(s);
    Check(s.SourceTokenCount >= 0 && s.SourceTokenCount <= kelvor::kSlotCount);
  }
  std::u16string layout = s.WorkTexts[4];
  kelvor::RestoreEscapedText(layout);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = kelvor::FromUtf8(bytes);
  Run(text, u"KELVOR_SE");
  Run(text, u"KELVOR_ES");
  return 0;
}
