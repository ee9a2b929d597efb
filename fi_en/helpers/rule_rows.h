// The rows of the small rule tables of the links: each row is one rule (its
// number in the link's procedure) with the text it looks for and, for a pair,
// the text it writes.
#pragma once

#include <string_view>

namespace kelvor {

// A rule that looks for one text (an ending, a word, a list of words).
struct TextRow {
  int rule;
  std::u16string_view looks_for;
};

// A rule that looks for one text and writes another (the English word for a
// Finnish one, the possessive a slot's start gives, the part a merge puts in).
struct TextPairRow {
  int rule;
  std::u16string_view looks_for;
  std::u16string_view writes;
};

}  // namespace kelvor
