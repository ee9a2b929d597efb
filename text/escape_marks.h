// Keeping typed text apart from the marks the splitter writes.
//
// The splitter and the later stages use a few characters of their own inside
// the text: "@@" ends a sentence, "xx" at the end of a word stands for a
// plural possessive, "û" for a hyphen between digits, and the output writer
// uses "ÿ" for a blank inside a finished translation. Typed text that already
// holds these characters would be read as marks. Before any mark is placed
// they are moved into the private-use area, where typed Windows-1252 text can
// never reach, and they are put back on the finished output text.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor {

inline constexpr char16_t kEscapedAt = u'\uE000';        // typed "@"
inline constexpr char16_t kEscapedUCircumflex = u'\uE001';  // typed "û"
// The splitter's mark of a hyphen between two digits ("13-9"): a small
// letter that no typed text holds once a typed "û" is escaped, so that the
// rules read the two numbers as one word.
inline constexpr char16_t kDigitHyphenMark = u'\u00FB';
inline constexpr char16_t kEscapedYDiaeresis = u'\uE002';  // typed "ÿ"
// kEscapedX and kEscapedCapitalX (core/ustr.h, where they are a case pair):
// a typed "x" and "X" next to another x.
inline constexpr char16_t kEscapedQuestion = u'\uE005';  // typed "?" inside a web address
inline constexpr char16_t kEscapedEllipsis = u'\uE006';  // typed "..."
// A typed ellipsis: its stand-in or the one character.
inline constexpr std::u16string_view kTypedEllipses = u"\uE006\u2026";
static_assert(kTypedEllipses.front() == kEscapedEllipsis);
inline constexpr bool IsTypedEllipsis(char16_t c) { return c == kEscapedEllipsis || c == u'\u2026'; }
// typed "*", which the splitter uses for a protected full stop
inline constexpr char16_t kEscapedAsterisk = u'\uE00F';
// A typed "_" of a run that opens or closes an emphasis around a word or a
// phrase ("_erittäin_", "__Päivitys:__"), paired on its line: the words
// inside are read as if the run were not there, and the run stands beside
// them as an asterisk does. An underscore inside a word ("oma_tiedosto")
// or without its partner stays as typed.
inline constexpr char16_t kEscapedUnderscore = u'\uE0F2';
// The marks typed at the start of a word: brackets, quotes of every shape
// (a closing guillemet and a right single quote open a quotation as well),
// and the stand-ins of a typed asterisk and of an emphasis underscore.
inline constexpr std::u16string_view kWordOpeningMarks =
    u"([{\"'\u201C\u2018\u201E\u201A\u00AB\u00BB\u2019\uE00F\uE0F2";
static_assert(kWordOpeningMarks[kWordOpeningMarks.size() - 2] == kEscapedAsterisk &&
              kWordOpeningMarks.back() == kEscapedUnderscore);
// The stand-ins of the marks of emphasis: a typed asterisk, an emphasis
// underscore.
inline constexpr bool IsEmphasisMark(char16_t c) { return c == kEscapedAsterisk || c == kEscapedUnderscore; }
// Whether a separator is one blank and emphasis marks before or after it
// ("_ ", " **"): the phrase goes on there, as over a blank.
inline bool IsBlankAndEmphasis(std::u16string_view separator) {
  size_t marks = 0;
  size_t blanks = 0;
  for (const char16_t c : separator) {
    if (IsEmphasisMark(c)) {
      ++marks;
    } else if (c == u' ') {
      ++blanks;
    } else {
      return false;
    }
  }
  return marks > 0 && blanks == 1;
}
// Whether a character parts words as a blank does: a blank, a tab or a
// line break.
inline bool IsBlankOrBreak(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
// Whether a separator is blanks and the marks that open the next word
// (" ‘", " ("): the phrase may go on there, as after a blank alone.
inline bool IsBlankBeforeOpeningMarks(std::u16string_view separator) {
  const size_t marks = separator.find_first_not_of(u' ');
  return marks > 0 && marks != std::u16string_view::npos &&
         separator.find_first_not_of(kWordOpeningMarks, marks) == std::u16string_view::npos;
}

// Marks the engine holds inside a text for a while, each its own character
// so that no two steps can take one another's mark. Private-use characters
// the user typed never meet them: they are carried as two stand-ins (below).
inline constexpr char16_t kHeldClosingBracket = u'\uE007';  // post-edit: a typed ")" kept
inline constexpr char16_t kHeldColon = u'\uE008';  // splitter: a typed ": " that ends a sentence
// splitter: a typed colon before the closing run of an emphasis and a blank
// ("**Tärkeää:** kokous"), which ends the sentence as ": " does; the run
// closes the sentence before it, and the writer puts the colon back inside
// the run, as typed
inline constexpr char16_t kHeldColonInsideEmphasis = u'\uE0F3';
// An en dash the user typed where the driver's normalisation ends a sentence
// (between blanks, or heading a line): the driver writes it as this mark,
// the splitter keeps it in the layout copy only, outside the sentences, and
// the output writer turns it back into the dash.
inline constexpr char16_t kHeldEnDash = u'\uE009';
// A comma the cleaning writes for a hyphen between blanks, while the other
// cleaning rows run: it tells that comma from a typed one.
inline constexpr char16_t kHyphenComma = u'\uE00A';
// The same for an em dash between blanks (held by the splitter) and for a
// double hyphen between blanks (" -- "), which the rules read as the comma
// of a hyphen.
inline constexpr char16_t kEmDashComma = u'\uE01C';
inline constexpr char16_t kDoubleHyphenComma = u'\uE01D';
// splitter: an em dash between blanks, kept from the rows that drop it;
// the writer turns it back into the dash
inline constexpr char16_t kHeldEmDash = u'\uE01B';
// writer: a full stop of a sentence of marks alone, kept from the cleaning
inline constexpr char16_t kHeldFullStop = u'\uE01A';
// An en dash the user typed between two digits ("10–12"): the sentence keeps
// it as this mark, and the tokeniser's working copy reads it as the digit
// hyphen "û", as the splitter writes a hyphen there.
inline constexpr char16_t kDigitEnDash = u'\uE00B';
// An en dash the user typed between two words, or a word and a number
// ("London–Paris", "A4–paperi"): the sentence keeps it as this mark, the
// tokeniser's working copy reads it as the hyphen the splitter writes there,
// and the word loop gives it back to the word's translation.
inline constexpr char16_t kWordEnDash = u'\uE014';
inline constexpr char16_t kHeldNameElativeJ = u'\uE00C';  // post-edit: the "j" of "Norjasta"
inline constexpr char16_t kHeldNegatedModal = u'\uE00D';  // a modal already negated
inline constexpr char16_t kHeldKuulleE = u'\uE00E';  // post-edit: the "e" of "kuulleet"
// splitter: a typed vertical bar, which ends a sentence as a full stop and
// a blank do, held in the layout copy after that full stop so that the
// writer gives it back; the four marks tell whether the user typed a blank
// before it and after it (kHeldBar + 1: before, + 2: after, + 3: both)
inline constexpr char16_t kHeldBar = u'\uE016';
inline constexpr bool IsHeldBar(char16_t c) { return c >= kHeldBar && c <= kHeldBar + 3; }
// splitter: a doubled typographic quote ("““", "””"), which the sentence
// reads as one straight quote, held in the layout copy as one mark; the
// writer gives back both
inline constexpr char16_t kHeldDoubledQuote = u'\uE011';
inline constexpr char16_t kHeldDoubledClosingQuote = u'\uE012';
inline constexpr char16_t kHeldDoubledLowQuote = u'\uE013';  // "„„"
inline constexpr std::u16string_view kHeldDoubledQuotes = u"\uE011\uE012\uE013";
static_assert(kHeldDoubledQuotes[0] == kHeldDoubledQuote &&
              kHeldDoubledQuotes[1] == kHeldDoubledClosingQuote &&
              kHeldDoubledQuotes[2] == kHeldDoubledLowQuote);
// splitter: the sentence after it goes on from the one before (a colon or a
// dash that ends a sentence for the rules, a line break inside a sentence)
inline constexpr char16_t kSentenceGoesOn = u'\uE01E';

// A dash the user typed against a word on one side or both ("on– iso",
// "cold—very"), held in the sentence between blanks, where the rules read it
// as the dash between blanks; the writer puts the dash back without the
// blanks the user did not type. The mark's low bits tell the sides the dash
// was glued to (1: the word before, 2: the word after), and kHeldEnDashBit
// an en dash from an em dash.
inline constexpr char16_t kHeldGluedDash = u'\uE070';
inline constexpr char16_t kGluedToWordBefore = 1;
inline constexpr char16_t kGluedToWordAfter = 2;
inline constexpr char16_t kHeldEnDashBit = 4;
inline constexpr bool IsHeldGluedDash(char16_t c) {
  return c > kHeldGluedDash && c < kHeldGluedDash + 8 && (c & 3) != 0;
}
inline constexpr char16_t HeldGluedDash(char16_t dash, char16_t sides) {
  return static_cast<char16_t>(kHeldGluedDash + sides + (dash == u'\u2013' ? kHeldEnDashBit : 0));
}
// Each held glued dash becomes the dash typed, the blanks on its glued
// sides going.
void RestoreHeldGluedDashes(std::u16string& text);

// A smiley the user typed after a word (":)", ";-)", ":D"), held by the
// splitter after the full stop that ends the sentence there, outside the
// sentence (after the closing marks typed after the smiley, where the line
// or a blank follows them); the writer turns it back into the smiley, in
// place of that stop, with the blank typed before it or none. The mark is
// kHeldSmiley + kHeldSmileyStride k for the k-th smiley of kSmileys, plus
// kSmileyAfterBlank where a blank stood before it and kSmileyInsideClosing
// where closing marks followed it; a smiley typed where no sentence was open
// (a line's start, after a final mark) is kSmileyAfterEnd, held in its own
// place, with no stop before it.
inline constexpr char16_t kHeldSmiley = u'\uE080';
inline constexpr char16_t kSmileyAfterBlank = 1;
inline constexpr char16_t kSmileyInsideClosing = 2;
inline constexpr char16_t kSmileyAfterEnd = 4;
inline constexpr char16_t kHeldSmileyStride = 8;
inline constexpr std::u16string_view kSmileys[] = {u":-)", u":-(", u":-D", u":-P", u";-)",
                                                    u":)",  u":(",  u":D",  u":P",  u";)", u"<3"};
inline constexpr bool IsHeldSmiley(char16_t c) {
  return c >= kHeldSmiley && c < kHeldSmiley + kHeldSmileyStride * std::size(kSmileys);
}
// A comma or a semicolon typed before a blank and a smiley ("Great, :) see
// you"), held by the splitter right before the held smiley, after the stop
// that ends the sentence there and the closing marks, so that the writer
// puts it back before the smiley.
inline constexpr char16_t kHeldCommaBeforeSmiley = u'\uE0F0';
inline constexpr char16_t kHeldSemicolonBeforeSmiley = u'\uE0F1';
static_assert(kHeldSmiley + kHeldSmileyStride * std::size(kSmileys) <= kHeldCommaBeforeSmiley);
inline constexpr bool IsHeldSeparatorBeforeSmiley(char16_t c) {
  return c == kHeldCommaBeforeSmiley || c == kHeldSemicolonBeforeSmiley;
}

// The engine's stand-ins and its other marks (number points, held words) are
// private-use characters. A private-use character the user typed is carried
// as two of the characters below, which no other step writes or reads, so
// that no step takes it for one of those marks: the first gives its offset
// in the private-use area divided by kTypedPrivateUseSpan, the second the
// remainder.
inline constexpr char16_t kTypedPrivateUseFirst = u'\uE020';
inline constexpr char16_t kTypedPrivateUseSpan = 80;  // 80 * 80 = the whole area

// Replaces every private-use character (U+E000 to U+F8FF) of a text the user
// typed by its two stand-ins. Run it once, on the typed text, before any
// other step puts a mark of its own into it.
void EscapeTypedPrivateUse(std::u16string& text);

// Replaces every typed "@", "*", "û" and "ÿ", every "x" or "X" that stands next
// to another x of either case (a looked-up word is lower-cased, so "BOXX"
// would read as a plural possessive too) or next to a plural possessive
// "s'", and every "?" inside a web address ("haku?q=talo", which would end
// the sentence), by its private-use stand-in; and every typed ellipsis
// ("...") by one stand-in, a mark of the word before it that neither ends
// the sentence nor meets the rows that tidy stray full stops. Idempotent.
void EscapeMarkCharacters(std::u16string& text);

// The text of the user's database, read for a translation: its private-use
// characters and the characters the engine uses as marks are set apart as
// the typed text's are, so that a key holding them matches the typed word
// and a translation holding them comes back letter for letter.
void EscapeUserDatabaseText(std::u16string& text);

// Sets apart each run of typed underscores that opens an emphasis at a
// word's start and the run of as many that closes it at a word's end later
// on the same line (kEscapedUnderscore). True when one pair was found.
bool HoldEmphasisUnderscores(std::u16string& text);

// Turns every stand-in back into the typed character, the typed private-use
// characters last. Call it once on the text that leaves the engine (the
// target pane, a word listed as unknown).
void RestoreEscapedText(std::u16string& text);

// Whether the text holds a typed ellipsis (its stand-in or "…") and nothing
// else but blanks: a separator an ellipsis typed between blanks left.
bool OnlyTypedEllipses(std::u16string_view text);

}  // namespace kelvor
