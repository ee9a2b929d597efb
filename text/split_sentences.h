// Splitting the input text into sentences.
#pragma once

#include "text/escape_marks.h"
#include "state/state.h"

namespace kelvor {

// Normalises the working text WorkTexts(1), marks every sentence end with
// "@@", keeps the layout copy in WorkTexts(4) and fills SourceSentences,
// TranslatedSentences and SentenceCount.
void SplitSentences(State& s);

// The text of a sentence as the user typed it, with the word marks that
// SplitSentences wrote undone: "xx" (a plural possessive, typed "s'") and
// "û" (a hyphen between digits). Typed x's and û's were set apart before
// the marks were written, so every mark left is one of the splitter's.
std::u16string UndoWordMarks(std::u16string_view sentence);

// A straight or typographic double quote.
bool IsDoubleQuote(char16_t c);

// A closing quote or bracket, of the kind that may follow a sentence's final
// mark ('"Tule."', "(Se oli hyvä.)").
bool IsClosingMark(char16_t c);

// The final mark (".", "!" or "?") of a sentence that ends with it inside a
// run of closing quotes and brackets, and that run: {u'.', u"\")"} for
// '(Hän sanoi "ei.")'. {0, ""} for a sentence that does not end so.
struct MarkInsideClosing {
  char16_t mark = 0;
  std::u16string closing;
};
MarkInsideClosing FinalMarkInsideClosing(std::u16string_view sentence);

}  // namespace kelvor
