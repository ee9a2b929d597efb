#include "text/unknown_words.h"

#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/split_sentences.h"

namespace kelvor {

void ListUnknownWordInBox(State& s, std::u16string word) {
  word = UndoWordMarks(RestoreNumberPoints(word));
  RestoreEscapedText(word);
  s.host->AddUnknownWord(word);
}

}  // namespace kelvor
