// Small helpers shared by the splitter and the tokeniser. Internal.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor {

// One literal replacement of an ordered normalisation table.
struct Replacement {
  std::u16string_view find;
  std::u16string_view replace;
};

// Applies the replacements in order, each in one left-to-right pass; a row
// whose key is absent leaves the text untouched, without a copy.
inline void ApplyAll(std::u16string& text, std::initializer_list<Replacement> table) {
  for (const Replacement& r : table) {
    ReplaceAllIn(text, r.find, r.replace);
  }
}

// The pairs of neighbouring characters a text holds, as bits of a small hash
// table. A key with a pair the text lacks cannot occur in it, so a long table
// skips such rows without searching the text. Two pairs may share a bit; that
// only lets a row through to the search.
class CharPairs {
 public:
  explicit CharPairs(std::u16string_view text) { Reset(text); }

  void Reset(std::u16string_view text) {
    bits_.fill(0);
    for (size_t i = 1; i < text.size(); ++i) {
      const size_t bit = Bit(text[i - 1], text[i]);
      bits_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }

  // False only when key cannot occur in the text; a key shorter than two
  // characters always may.
  bool MayHold(std::u16string_view key) const {
    for (size_t i = 1; i < key.size(); ++i) {
      const size_t bit = Bit(key[i - 1], key[i]);
      if ((bits_[bit / 64] & (uint64_t{1} << (bit % 64))) == 0) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kBits = 8192;
  static size_t Bit(char16_t first, char16_t second) {
    return (size_t{first} * 37 + size_t{second}) % kBits;
  }
  std::array<uint64_t, kBits / 64> bits_;
};

// The same for a long table. A row whose key does not occur leaves the text as
// it is, so it is skipped; most rows of a long table find nothing in a given
// sentence, and the character pairs rule most of them out without a search.
inline void ApplyAll(std::u16string& text, std::span<const Replacement> table) {
  CharPairs pairs(text);
  for (const Replacement& r : table) {
    if (!pairs.MayHold(r.find) || text.find(r.find) == std::u16string::npos) continue;
    ReplaceAllIn(text, r.find, r.replace);
    pairs.Reset(text);
  }
}

}  // namespace kelvor
