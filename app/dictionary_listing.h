// The dictionary window's listing: the index lines of a headword, each
// formatted with its readings' class digits and translations.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvor::app {

using WordLineReader = std::function<std::u16string(long offset)>;

// One index line ("kuusi;2B07,2B1C:11F3A:5") as a readable entry
// ("kuusi (1) spruce, fir,(5) six"): each reading's class digit in
// parentheses, each offset replaced by its word-file line.
std::u16string FormatIndexLine(const std::u16string& index_line, const WordLineReader& read);

// The index lines of block whose headword is searchword or a phrase that
// begins with searchword and a blank, in block order, with the line of the
// headword itself moved to the front. At most 5000 lines.
std::vector<std::u16string> CollectIndexLines(const std::u16string& block,
                                              const std::u16string& searchword);

// The user's own entry for headword in the text of a user database (its
// first record of the key, the one the translator uses), formatted like a
// dictionary entry: "talo (1) building". Empty when the user has none.
std::u16string FormatUserEntry(const std::u16string& user_text, const std::u16string& headword);

// The listing: every collected line formatted, "," spaced as ", ", each
// followed by CR LF; entries with a reading of class 4, 8 or 9 are left out.
std::u16string BuildListing(const std::vector<std::u16string>& lines, const WordLineReader& read);

}  // namespace kelvor::app
