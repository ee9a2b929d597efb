// Giving back the marks a user typed where a translated line lost, added or
// moved them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/written_words.h"

namespace kelvor {

// The marks a line of output gives back as typed: quotes of every shape,
// brackets, `* & # @ | / \`, tabs and the other control characters, an
// ellipsis ("..." or "…"), a hyphen or an en dash standing between blanks,
// and an end mark (. ! ?) typed against a quote or a bracket. The apostrophe
// of an English contraction or possessive ('s 't 'd 'll 're 've 'm o'clock,
// and the one after the s of a plural), one before a word's ending and one
// between two letters ("O'Neill") belong to their word; a straight one the
// rules wrote takes the shape typed in that word.
//
// Where `output` holds other marks than `typed`, or in another order, or
// with other blanks beside them, its marks are brought into line with the
// typed ones and the words are left as they are: a mark the two hold in the
// same order stays where the translation put it (taking the typed shape
// where the rules read a typographic one as a straight one, or "[" as "("),
// a mark the output added goes (unless it stands inside a word the
// translation wrote), a lost one goes in beside the word its typed
// neighbour became, between the marks typed before and after it, and each
// mark gets the blanks typed beside it. A lost mark typed against a word
// whose word is not to be found stays out, with the rest of its pair, and
// no pair is left holding nothing. In English output a "…" typed
// against a word and followed by the end or a blank and a capital may be the
// full stop the phrase table writes for it.
//
// Returns the mended line, or nothing where the output already keeps the
// typed marks or the line is too long to pair.
//
// `written` (where given) holds, in order, each word the rules translated
// and the text they wrote for it; from `*next` on, a typed word of the line
// is paired with the next of those of its word, a few on at most, and a lost
// mark typed against it goes around that text where the output holds it,
// not after a count of words. `*next` moves past the ones paired.
std::optional<std::u16string> MendTypedMarks(std::u16string_view typed, std::u16string_view output,
                                             bool english_output,
                                             const std::vector<std::pair<std::u16string, std::u16string>>* written = nullptr,
                                             size_t* next = nullptr);

// Which characters of a line are the apostrophes of its words, as
// MendTypedMarks reads them: one that opens an English ending after a letter
// or a digit (or after the full stop or the colon of an abbreviation:
// "T.A.’s", "BAT:'s"), one before the small letters that end a word, one
// between two letters, and one after the s of a plural possessive, where no
// single quote typed before a word is open or a later one closes it ("'The
// boys' dog barks.'"), or where `typed` (the line the user typed, when
// `text` is its translation) holds the same word with its own s'.
std::vector<bool> ApostrophesOfWords(std::u16string_view text, std::u16string_view typed = {});

// How many characters of a line `is_mark` holds, the apostrophes of its
// words (ApostrophesOfWords) aside.
size_t MarksOutsideWords(std::u16string_view text, bool (*is_mark)(char16_t));

// Notes a word the rules translated (the word as its pass took it) and the
// text they wrote for it, in the order of the words, and pairs with the
// written words the words of `written.typed` whose pairing (as MendTypedMarks
// pairs, line after line) the words noted so far decide. What no typed word
// can pair with any more is let go, and a typed line keeps the texts of its
// words only where it holds a mark. `written.typed` holds the typed text
// from `written.typed_from` on when the first word is noted, and keeps only
// what is still to pair.
void NoteWrittenWord(WrittenWordRecord& written, std::u16string_view taken, std::u16string_view text);

// MendTypedMarks line by line, where `typed` (the text `written` was paired
// with) and `output` hold as many lines, each typed line with the texts
// written for its words (the words noted are all there are); nothing where
// no line changes or the lines cannot be paired.
std::optional<std::u16string> MendTypedMarksByLine(std::u16string_view typed, std::u16string_view output,
                                                   bool english_output, WrittenWordRecord& written);

// The same, with the words the rules translated and their texts given at once.
std::optional<std::u16string> MendTypedMarksByLine(std::u16string_view typed,
                                                   std::u16string_view output, bool english_output,
                                                   const std::vector<std::pair<std::u16string, std::u16string>>& written = {});

}  // namespace kelvor
