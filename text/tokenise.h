// Splitting one sentence into word and separator tokens.
#pragma once

#include <vector>

#include "state/state.h"

namespace kelvor {

// Fills SourceTokens from slot 1 with the words of SourceSentences(SentenceIndex)
// at odd slots, each followed by its separator, and sets SourceTokenCount.
void TokeniseSentence(State& s);

// The marks that the cleaning of a sentence writes as others for the rules,
// each in the order the rules meet them: for every comma of the cleaned
// sentence "," or, where the user typed a hyphen between blanks, "-"; for
// every opening and closing bracket the bracket the user typed ("(" or "[",
// ")" or "]"), which the cleaning makes round. The commas are listed only
// where a hyphen between blanks stands among them.
struct TypedMarks {
  // A dash between blanks stands as "-", "—" or, for a double hyphen,
  // kDoubleHyphenComma.
  std::u16string commas;
  // Where each of `commas` stands: the share of the sentence's blanks
  // before it (0 at the front, 1 at the end).
  std::vector<double> comma_places;
  // Whether each of `commas` stands before a double quote (blanks aside),
  // as the one the cleaning writes before an opening quote does.
  std::vector<bool> comma_before_quote;
  std::u16string opening;
  std::u16string closing;
  // For every hyphen between two digits the rules read, "-" or, where the
  // user typed an en dash, "–".
  std::u16string digit_dashes;
};
// Whether the character after `at` in `text`, blanks aside, is a double quote.
bool StandsBeforeQuote(std::u16string_view text, size_t at);

// Of a sentence as TokeniseSentence left it in SourceSentences.
TypedMarks TypedMarksOf(std::u16string_view sentence);

// Whether the sentence holds a dash between blanks that the rules read as a
// comma: a hyphen, an em dash or a double hyphen.
bool HasDashBetweenBlanks(std::u16string_view sentence);

}  // namespace kelvor
