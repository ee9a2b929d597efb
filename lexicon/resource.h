// The resource file "Kelvor.mph": the scrambled morphology part and the
// readers of its plain parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace kelvor {

// Every character of the morphology part is stored with a shift that runs
// 1, 2, ... kShiftCycle, 1, 2, ... over the characters of the whole part (the
// line ends are stored plain and do not count).
inline constexpr int kShiftCycle = 7;

// Turns one stored line (Windows-1252 bytes, without its line end) into its
// text. counter is the running shift counter: 0 at the start of the part and
// carried from line to line. A stored byte below its shift gives no
// character.
std::string UnscrambleLine(std::string_view stored, int& counter);
// The inverse, for whoever writes the resource file: the stored bytes of a
// text line, with the same running counter. Every byte plus kShiftCycle must
// stay below 256.
std::string ScrambleLine(std::string_view text, int& counter);

// The resource file cut into lines (without their line ends), each with the
// 1-based byte position where it starts.
struct ResourceLines {
  std::vector<std::string> lines;  // Windows-1252 bytes
  std::vector<long> starts;        // byte position of each line
  long end_position = 1;           // byte position after the last line
};
ResourceLines SplitResourceLines(const std::string& bytes);

// The synonym line of an English word (the line of the synonym part that
// begins with the word and " ("), or "" when there is none.
std::u16string ReadSynonymLine(const State& s, std::u16string_view word);

}  // namespace kelvor
