#include "text/post_edit.h"

#include "text/split_sentences.h"

namespace kelvor {

namespace {
void TrimAndCapitalise(std::u16string& sentence) {
  sentence = Trim(sentence);
  if (!sentence.empty()) sentence[0] = UpperChar(sentence[0]);
}

// The splitter's marks for a plural possessive ("xx") and a hyphen between
// digits must not reach the reader; no rule of a finished sentence reads
// them any more.
void UndoSplitterMarks(std::u16string& sentence) { sentence = UndoWordMarks(sentence); }
}  // namespace

void PostEditEnglishOutput(State& s) {
  TrimAndCapitalise(s.OutputSentence);
  while (Contains(s.OutputSentence, u"  ")) s.OutputSentence = ReplaceAll(s.OutputSentence, u"  ", u" ");
  UndoSplitterMarks(s.OutputSentence);
}

void PostEditFinnishOutput(State& s) {
  s.PumpEvents();
  TrimAndCapitalise(s.OutputSentence);
  UndoSplitterMarks(s.OutputSentence);
}

}  // namespace kelvor
