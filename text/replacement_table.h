// An ordered table of literal replacements, indexed by the first characters
// of its keys so that one walk over a text finds every row whose key occurs.
// Internal to the text layer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "text/replacements.h"

namespace kelvor {

class ReplacementTable {
 public:
  // The rows must outlive the table.
  explicit ReplacementTable(std::span<const Replacement> rows);

  // Applies the rows in order, each in one left-to-right pass over what the
  // rows before it left. Only rows whose key occurs are applied; after a
  // row changes the text, the later rows are looked for again where it wrote.
  void Apply(std::u16string& text) const;

 private:
  // Keys are indexed by their first one, two or three characters (a key of
  // one or two characters by all of it), each length in its own buckets.
  static constexpr size_t kPrefixLengths = 3;
  static constexpr size_t kBuckets = 4096;
  static size_t Bucket(const char16_t* chars, size_t length);
  // Sets the bit of every row after `after` (every row when after is npos)
  // whose key occurs in text starting at a position in [from, to).
  void MarkRows(std::u16string_view text, size_t from, size_t to, size_t after,
                std::vector<uint64_t>& bits) const;

  std::span<const Replacement> rows_;
  size_t longest_key_ = 0;
  // The rows of bucket b of prefix length l (1-based) are
  // rows_in_[starts_[i] .. starts_[i + 1]) with i = (l - 1) * kBuckets + b.
  std::vector<uint32_t> starts_;
  std::vector<uint32_t> rows_in_;
};

// The same for a table used once: the index is built for this call.
inline void ApplyAll(std::u16string& text, std::span<const Replacement> table) {
  ReplacementTable(table).Apply(text);
}

}  // namespace kelvor
