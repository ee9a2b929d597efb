#include "text/replacement_table.h"

#include <algorithm>
#include <bit>

namespace kelvor {

size_t ReplacementTable::Bucket(const char16_t* chars, size_t length) {
  size_t h = 0;
  for (size_t i = 0; i < length; ++i) h = h * 37 + size_t{chars[i]};
  return h % kBuckets;
}

ReplacementTable::ReplacementTable(std::span<const Replacement> rows) : rows_(rows) {
  const size_t slots = kPrefixLengths * kBuckets;
  auto slot_of = [&](const Replacement& r) {
    const size_t length = std::min(r.find.size(), kPrefixLengths);
    return (length - 1) * kBuckets + Bucket(r.find.data(), length);
  };
  starts_.assign(slots + 1, 0);
  for (const Replacement& r : rows_) {
    // An empty key replaces nothing.
    if (!r.find.empty()) ++starts_[slot_of(r) + 1];
  }
  for (size_t i = 0; i < slots; ++i) starts_[i + 1] += starts_[i];
  rows_in_.resize(starts_[slots]);
  std::vector<uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].find.empty()) rows_in_[next[slot_of(rows_[i])]++] = static_cast<uint32_t>(i);
  }
}

std::span<const uint32_t> ReplacementTable::RowsIn(size_t length, size_t bucket) const {
  const size_t i = (length - 1) * kBuckets + bucket;
  return std::span<const uint32_t>(rows_in_).subspan(starts_[i], starts_[i + 1] - starts_[i]);
}

void ReplacementTable::MarkRows(std::u16string_view text, size_t after,
                                std::vector<uint64_t>& bits) const {
  std::fill(bits.begin(), bits.end(), 0);
  const size_t first = after == std::u16string::npos ? 0 : after + 1;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::u16string_view rest = text.substr(at);
    const size_t longest = std::min(rest.size(), kPrefixLengths);
    for (size_t length = 1; length <= longest; ++length) {
      for (const uint32_t row : RowsIn(length, Bucket(rest.data(), length))) {
        if (row < first) continue;
        if (rest.starts_with(rows_[row].find)) bits[row / 64] |= uint64_t{1} << (row % 64);
      }
    }
  }
}

void ReplacementTable::Apply(std::u16string& text) const {
  std::vector<uint64_t> bits((rows_.size() + 63) / 64);
  MarkRows(text, std::u16string::npos, bits);
  size_t word = 0;
  while (word < bits.size()) {
    if (bits[word] == 0) {
      ++word;
      continue;
    }
    const size_t row = word * 64 + static_cast<size_t>(std::countr_zero(bits[word]));
    bits[word] &= bits[word] - 1;
    const Replacement& r = rows_[row];
    ReplaceAllIn(text, r.find, r.replace);
    // A row that writes its key back leaves the text as it was.
    if (r.find != r.replace) MarkRows(text, row, bits);
  }
}

}  // namespace kelvor
