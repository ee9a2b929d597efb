// The entries of a delimited list text, answered by one hash probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvor {

// The entries of a list text (" a b c " with blanks, "*a*b*" with stars):
// each run of characters without the delimiter that has the delimiter on
// both sides. A word without the delimiter is an entry exactly when a search
// of the text for delimiter + word + delimiter finds it. The set keeps the
// entries' places in the text, not the text: every question passes the same
// text the set was built from, so a set stays right when its owner (and
// with it the text) is moved.
class EntrySet {
 public:
  // A piece of the text: where it starts (0-based) and how long it is.
  struct Piece {
    size_t start;
    size_t length;
  };

  EntrySet() = default;
  EntrySet(std::u16string_view text, char16_t delimiter) { Build(text, delimiter); }
  void Build(std::u16string_view text, char16_t delimiter);
  // Makes the set the given pieces of text (none of them empty); of equal
  // pieces the first is the one Locate finds.
  void Assign(std::u16string_view text, const std::vector<Piece>& pieces);
  void clear() { slots_.clear(); }
  bool empty() const { return slots_.empty(); }

  // The hash a word is looked up by, and whether the word is free of the
  // delimiter (only such a word can be answered from the set), in one pass.
  static bool HashWithout(std::u16string_view word, char16_t delimiter, uint32_t& hash) {
    uint32_t h = kHashSeed;
    for (const char16_t c : word) {
      if (c == delimiter) return false;
      h = HashStep(h, c);
    }
    hash = h;
    return true;
  }

  // Where in text the piece equal to word starts (0-based), npos when no
  // piece is; hash is the word's, as HashWithout gives it.
  size_t Locate(std::u16string_view text, std::u16string_view word, uint32_t hash) const {
    if (slots_.empty()) return std::u16string_view::npos;
    for (size_t i = Home(hash);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.length == 0) return std::u16string_view::npos;
      if (slot.hash == hash && slot.length == word.size() &&
          text.substr(slot.start, slot.length) == word) {
        return slot.start;
      }
    }
  }
  // Whether word, whose hash HashWithout gave, is an entry of text.
  bool Has(std::u16string_view text, std::u16string_view word, uint32_t hash) const {
    return Locate(text, word, hash) != std::u16string_view::npos;
  }

 private:
  // FNV-1a over the characters: a few instructions a character, and words
  // are short.
  static constexpr uint32_t kHashSeed = 2166136261u;
  static uint32_t HashStep(uint32_t hash, char16_t c) { return (hash ^ c) * 16777619u; }

  struct Slot {
    uint32_t start = 0;
    uint32_t length = 0;  // 0: a free slot (an entry is never empty)
    uint32_t hash = 0;
  };
  size_t Home(uint32_t hash) const { return (hash * 2654435769u) >> shift_; }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  unsigned shift_ = 32;
};

}  // namespace kelvor
