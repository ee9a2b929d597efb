#include "text/unknown_words.h"

#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/split_sentences.h"

namespace kelvor {

void ListUnknownWordInBox(State& s, std::u16string word) {
  // Kept in the run's list, whichever step lists the word, so that the
  // post-editor knows it as a word copied as typed.
  const std::u16string lower = Lower(word);
  if (!lower.empty() && !s.ListedUnknownWords.Has(lower)) s.ListedUnknownWords += lower + u"*";
  word = UndoWordMarks(RestoreNumberPoints(word));
  RestoreEscapedText(word);
  s.host->AddUnknownWord(word);
}

}  // namespace kelvor
