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

// Whether the text holds an en dash between two words, or a word and a
// number ("London–Paris"); each such dash becomes kWordEnDash.
bool HasEnDashBetweenWords(std::u16string_view text);
void HoldEnDashesBetweenWords(std::u16string& text);

// Each held smiley (kHeldSmiley) becomes the smiley typed, in place of the
// full stop before it, with the blank typed before it, and inside the
// closing marks typed after it.
void RestoreHeldSmileys(std::u16string& text);

// Writes the "s'" of a plural possessive ("the dogs' food") as "xx", except,
// with keep_closing_quotes, where that quote closes a single quote opened at
// the start of a word before it ("'The dog barks'.").
void MarkPluralPossessives(std::u16string& text, bool keep_closing_quotes);

// A straight or typographic double quote.
bool IsDoubleQuote(char16_t c);

// A quote or bracket that closes what it follows where it stands after a
// sentence's final mark ('"Tule."', "(Se oli hyvä.)", "«Tule.»", "„Tule.“",
// "*Tule.*"): after an end mark every quote of either direction closes, as
// does a typed asterisk (its stand-in); the callers look only after an end
// mark, so an apostrophe inside a word is never taken for one.
bool IsClosingMark(char16_t c);

// A mark a word gives the separator after it when it ends the word: a
// closing mark (IsClosingMark), or one of the single marks "&", "/", "#", a
// backslash and a typed "@" (its stand-in). The separator after a line's
// last word holds only these before the full stop the cleaning supplied.
bool IsWordEndMark(char16_t c);

// A quote or bracket that may open what follows where it stands before a
// word: every closing mark (a quote of either direction opens there), the
// opening brackets and the low-9 quotes.
bool IsQuoteOrBracket(char16_t c);

// Whether the character at `k` is an apostrophe between two letters
// ("January's", "it’s", "O'Neill"): part of its word, no quote.
bool IsApostropheInWord(std::u16string_view text, size_t k);

// The run of quotes and brackets (IsQuoteOrBracket) at the front of a text,
// blanks before it aside: [first, end) in the text, with `marks` the marks
// alone. With `blanks_between`, blanks between two marks belong to the run.
struct OpeningRun {
  size_t first = 0;
  size_t end = 0;
  std::u16string marks;
};
OpeningRun OpeningRunOf(std::u16string_view text, bool blanks_between);

// A mark that ends a sentence before a run of closing marks: ".", "!", "?",
// and a typed ellipsis ("...", held as its stand-in, or "…").
bool IsFinalMark(char16_t c);

// The final mark (IsFinalMark) of a sentence that ends with it inside a
// run of closing quotes and brackets, and that run: {u'.', u"\")"} for
// '(Hän sanoi "ei.")'. {0, ""} for a sentence that does not end so.
struct MarkInsideClosing {
  char16_t mark = 0;
  std::u16string closing;
};
MarkInsideClosing FinalMarkInsideClosing(std::u16string_view sentence);

// Which word a dash is typed against: the one before it, with a blank
// after the dash ("on– iso"), the one after it, with a blank before the
// dash ("on —iso"), or both, between two letters ("cold—very").
enum class DashSide { kWordBefore, kNextWord, kBothWords };

// Whether `dash` stands against a word on `side`, the other side a blank:
// for kWordBefore anything but a blank, a tab or a line break just before
// it, for kNextWord a letter or a digit just after it.
bool HasDashAgainstWord(std::u16string_view text, char16_t dash, DashSide side);

// Each `dash` against a word on `side` (HasDashAgainstWord) is held between
// blanks (kHeldGluedDash), so that the rows that drop the dash with its
// blank, or write it as full stops, leave it and the two words apart, and
// the rules read it as a dash typed between blanks.
void PartDashesFromWords(std::u16string& text, char16_t dash, DashSide side);

}  // namespace kelvor
