// Splitting the input text into sentences.
#pragma once

#include "state/state.h"

namespace kelvor {

// Normalises the working text WorkTexts(1), marks every sentence end with
// "@@", keeps the layout copy in WorkTexts(4) and fills SourceSentences,
// TranslatedSentences and SentenceCount.
void SplitSentences(State& s);

// An en dash the user typed where the driver's normalisation ends a sentence
// (between blanks, or heading a line): the driver writes it as this mark,
// the splitter keeps it in the layout copy only, outside the sentences, and
// the output writer turns it back into the dash.
inline constexpr char16_t kHeldEnDash = u'\uE009';

// An en dash the user typed between two digits ("10–12"): the sentence keeps
// it as this mark, and the tokeniser's working copy reads it as the digit
// hyphen "û", as the splitter writes a hyphen there.
inline constexpr char16_t kDigitEnDash = u'\uE00B';

// The text of a sentence as the user typed it, with the word marks that
// SplitSentences wrote undone: "xx" (a plural possessive, typed "s'") and
// "û" (a hyphen between digits). Typed x's and û's were set apart before
// the marks were written, so every mark left is one of the splitter's.
std::u16string UndoWordMarks(std::u16string_view sentence);

}  // namespace kelvor
