// The entries of a delimited list text, answered by one hash probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
  void clear() {
    slots_.clear();
    lengths_ = 0;
    firsts_ = 0;
  }
  bool empty() const { return slots_.empty(); }

  // The hash a word is looked up by, and whether the word is free of the
  // delimiter (only such a word can be answered from the set), in one pass.
  // Four characters are read at a time: the words asked about run to a few
  // dozen letters at most, and every rule test asks.
  static bool HashWithout(std::u16string_view word, char16_t delimiter, uint32_t& hash) {
    const char16_t* p = word.data();
    size_t n = word.size();
    const uint64_t delimiters = kLanes * delimiter;
    uint64_t h = kHashSeed ^ n;
    for (; n >= 4; n -= 4, p += 4) {
      const uint64_t chunk = Load4(p);
      if (HasZeroLane(chunk ^ delimiters)) return false;
      h = Mix(h, chunk);
    }
    if (n > 0) {
      const uint64_t chunk = LoadTail(p, n);
      // The lanes past the word are zero: mark them so they never match.
      const uint64_t unused = ~uint64_t{0} << (16 * n);
      if (HasZeroLane((chunk ^ delimiters) | unused)) return false;
      h = Mix(h, chunk);
    }
    hash = Finish(h);
    return true;
  }
  // The hash of a word known to hold no delimiter (the same as HashWithout's).
  static uint32_t HashOf(std::u16string_view word) {
    const char16_t* p = word.data();
    size_t n = word.size();
    uint64_t h = kHashSeed ^ n;
    for (; n >= 4; n -= 4, p += 4) h = Mix(h, Load4(p));
    if (n > 0) h = Mix(h, LoadTail(p, n));
    return Finish(h);
  }

  // Where in text the piece equal to word starts (0-based), npos when no
  // piece is; hash is the word's, as HashWithout gives it.
  size_t Locate(std::u16string_view text, std::u16string_view word, uint32_t hash) const {
    if (slots_.empty()) return std::u16string_view::npos;
    for (size_t i = Home(hash);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.length == 0) return std::u16string_view::npos;
      if (slot.hash == hash && slot.length == word.size() &&
          SameText(text.data() + slot.start, word.data(), word.size())) {
        return slot.start;
      }
    }
  }
  // Whether some entry has the length and the first character of word (not
  // empty): false answers most words that are no entry before any hash is
  // taken. Lengths from 31 up share one mark, as do characters equal in their
  // low five bits.
  bool MayHold(std::u16string_view word) const {
    const size_t length = word.size() < 31 ? word.size() : 31;
    return ((lengths_ >> length) & (firsts_ >> (word[0] & 31u)) & 1u) != 0;
  }
  // Whether word holds the delimiter, four characters at a time.
  static bool HoldsDelimiter(std::u16string_view word, char16_t delimiter) {
    const char16_t* p = word.data();
    size_t n = word.size();
    const uint64_t delimiters = kLanes * delimiter;
    for (; n >= 4; n -= 4, p += 4) {
      if (HasZeroLane(Load4(p) ^ delimiters)) return true;
    }
    if (n == 0) return false;
    const uint64_t unused = ~uint64_t{0} << (16 * n);
    return HasZeroLane((LoadTail(p, n) ^ delimiters) | unused);
  }
  // Whether word, whose hash HashWithout gave, is an entry of text.
  bool Has(std::u16string_view text, std::u16string_view word, uint32_t hash) const {
    return Locate(text, word, hash) != std::u16string_view::npos;
  }

 private:
  // A multiply-and-fold over four characters at a time: a few instructions
  // a word, and words are short.
  static constexpr uint64_t kHashSeed = 0x243F6A8885A308D3ull;
  static constexpr uint64_t kLanes = 0x0001000100010001ull;
  static uint64_t Load4(const char16_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  // The last n (1 to 3) characters, in the low lanes; the rest zero.
  static uint64_t LoadTail(const char16_t* p, size_t n) {
    const uint64_t two = n >= 2 ? static_cast<uint64_t>(p[1]) << 16 : 0;
    const uint64_t three = n >= 3 ? static_cast<uint64_t>(p[2]) << 32 : 0;
    return p[0] | two | three;
  }
  // Whether one of the four 16-bit lanes of v is zero.
  static bool HasZeroLane(uint64_t v) { return ((v - kLanes) & ~v & (kLanes << 15)) != 0; }
  static uint64_t Mix(uint64_t h, uint64_t chunk) {
    h = (h ^ chunk) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
  }
  static uint32_t Finish(uint64_t h) { return static_cast<uint32_t>(h ^ (h >> 32)); }
  // Whether the n characters at a and b are the same.
  static bool SameText(const char16_t* a, const char16_t* b, size_t n) {
    for (; n >= 4; n -= 4, a += 4, b += 4) {
      if (Load4(a) != Load4(b)) return false;
    }
    return n == 0 || LoadTail(a, n) == LoadTail(b, n);
  }

  struct Slot {
    uint32_t start = 0;
    uint32_t length = 0;  // 0: a free slot (an entry is never empty)
    uint32_t hash = 0;
  };
  size_t Home(uint32_t hash) const { return (hash * 2654435769u) >> shift_; }

  std::vector<Slot> slots_;
  // 32-bit fields: a set is kept for every dictionary block searched, so it
  // stays as small as it was before the two filters.
  uint32_t mask_ = 0;
  uint32_t shift_ = 32;
  uint32_t lengths_ = 0;  // bit n: an entry of n characters (31: 31 or more)
  uint32_t firsts_ = 0;   // bit c & 31: an entry beginning with c
};

}  // namespace kelvor
