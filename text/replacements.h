// Small helpers shared by the splitter and the tokeniser. Internal.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor {

// One literal replacement of an ordered normalisation table. A row of a
// post-editor's phrase table that departs from the listed table's row at its
// place, or that the listed table lacks, carries its rule number (0 for a
// listed row); the post-editor runs that rule where the row stands.
struct Replacement {
  std::u16string_view find;
  std::u16string_view replace;
  int rule = 0;
};

// One bit for each character of text, by its value modulo 64: a key with a
// character whose bit the text lacks is not in the text.
inline uint64_t CharacterBits(std::u16string_view text) {
  uint64_t bits = 0;
  for (char16_t c : text) bits |= uint64_t{1} << (c & 63u);
  return bits;
}

// Applies the replacements in order, each in one left-to-right pass; a row
// whose key is absent leaves the text untouched, without a copy. Most keys
// hold a character the sentence lacks, which the character bits tell
// without a search; a replacement adds its own characters' bits (bits of
// characters it removed stay set, which only costs a search).
template <typename Table>
void ApplyAll(std::u16string& text, const Table& table) {
  uint64_t present = CharacterBits(text);
  for (const Replacement& r : table) {
    if ((CharacterBits(r.find) & ~present) != 0) continue;
    ReplaceAllIn(text, r.find, r.replace);
    present |= CharacterBits(r.replace);
  }
}
inline void ApplyAll(std::u16string& text, std::initializer_list<Replacement> table) {
  ApplyAll<std::initializer_list<Replacement>>(text, table);
}

}  // namespace kelvor
