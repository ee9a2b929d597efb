#include "text/unknown_words.h"

#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/split_sentences.h"

namespace kelvor {

void ListUnknownWordInBox(State& s, std::u16string word) {
  // Kept in the run's list, whichever step lists the word, so that the
  // post-editor knows it as a word copied as typed; the box shows each word
  // once a run, however often the text repeats it and in whichever case.
  const std::u16string lower = Lower(word);
  if (!lower.empty()) {
    if (s.ListedUnknownWords.Has(lower)) return;
    s.ListedUnknownWords += lower + u"*";
  }
  word = UndoWordMarks(RestoreNumberPoints(word));
  RestoreEscapedText(word);
  s.host->AddUnknownWord(word);
}

}  // namespace kelvor
