// A sentence typed in capitals throughout ("HE IS HERE.", "TALO ON ISO."):
// the rules read a word in capitals as an abbreviation or a name, so such a
// sentence is read as the user would have typed it in ordinary case and its
// translation is written back in capitals.
#pragma once

#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor {

// The sentence holds no small letter and at least two words of two letters
// or more (a one-word line, "HELP!" or "OK.", or an abbreviation alone, is
// left to the rules as typed).
bool TypedInCapitals(std::u16string_view sentence);

// The sentence holds no small letter and one word of two letters or more
// ("STOP!", "WARNING:").
bool OneWordInCapitals(std::u16string_view sentence);

// The sentence in ordinary case: its first letter a capital (not after a
// number that opens it) and every other letter small, but for a word the
// dictionary holds as a name, a given name of the lists or an English
// language name (it takes its capital: "LONDON" gives "London", "FINNISH"
// "Finnish", "MAY" stays "may"), a word the
// dictionary translates with the same word in capitals ("NATO") and, for a
// Finnish source, an abbreviation ExpandAbbreviation knows and the letters
// before a colon ending ("EU:N" gives "EU:n"), which stay in capitals, and
// the English pronoun "I" (driver/README.md). Every letter keeps its place,
// so that TypedAgain() of the result gives the typed sentence back. Where
// unknown_left_small is given, it receives the words left in small letters
// that the dictionary lacks, one blank around each (" churkin ").
std::u16string InOrdinaryCase(State& s, std::u16string_view sentence,
                              std::u16string* unknown_left_small = nullptr);

// A translation, or a sentence read in ordinary case, in capitals; the
// splitter's mark of a hyphen between digits stays.
std::u16string InCapitals(std::u16string_view text);

// The sentence as typed, from the sentence as it was read in ordinary case:
// in capitals, the "s'" the splitter marks in it written back.
std::u16string TypedAgain(std::u16string_view read);

}  // namespace kelvor
