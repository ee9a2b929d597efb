#include "text/post_edit.h"

#include "text/addresses.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {
// A sentence that opens with an address keeps it as typed.
void TrimAndCapitalise(std::u16string& sentence) {
  sentence = Trim(sentence);
  if (sentence.empty() || IsWebOrMailAddress(Left(sentence, Find(sentence + u" ", u" ") - 1))) {
    return;
  }
  sentence[0] = UpperChar(sentence[0]);
}

}  // namespace

void PostEditEnglishOutput(State& s) {
  TrimAndCapitalise(s.OutputSentence);
  while (Contains(s.OutputSentence, u"  ")) s.OutputSentence = ReplaceAll(s.OutputSentence, u"  ", u" ");
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  s.OutputSentence = UndoWordMarks(s.OutputSentence);
}

void PostEditFinnishOutput(State& s) {
  s.PumpEvents();
  TrimAndCapitalise(s.OutputSentence);
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  s.OutputSentence = UndoWordMarks(s.OutputSentence);
}

}  // namespace kelvor
