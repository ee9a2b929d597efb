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
    longest_key_ = std::max(longest_key_, r.find.size());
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

void ReplacementTable::MarkRows(std::u16string_view text, size_t from, size_t to, size_t after,
                                std::vector<uint64_t>& bits) const {
  const size_t first = after == std::u16string::npos ? 0 : after + 1;
  to = std::min(to, text.size());
  const uint32_t* const starts = starts_.data();
  const uint32_t* const rows = rows_in_.data();
  auto visit = [&](size_t slot, std::u16string_view rest) {
    for (uint32_t k = starts[slot]; k < starts[slot + 1]; ++k) {
      const uint32_t row = rows[k];
      if (row >= first && rest.starts_with(rows_[row].find)) {
        bits[row / 64] |= uint64_t{1} << (row % 64);
      }
    }
  };
  static_assert(kPrefixLengths == 3);
  // The bucket hashes of the one-, two- and three-character prefixes, built
  // as Bucket builds them.
  for (size_t at = from; at < to; ++at) {
    const std::u16string_view rest = text.substr(at);
    size_t h = rest[0];
    visit(h % kBuckets, rest);
    if (rest.size() < 2) continue;
    h = h * 37 + rest[1];
    visit(kBuckets + h % kBuckets, rest);
    if (rest.size() < 3) continue;
    h = h * 37 + rest[2];
    visit(2 * kBuckets + h % kBuckets, rest);
  }
}

void ReplacementTable::Apply(std::u16string& text) const {
  // The bits hold every later row whose key occurs, and perhaps rows whose
  // key a replacement has since removed (those find nothing).
  std::vector<uint64_t> bits((rows_.size() + 63) / 64);
  MarkRows(text, 0, text.size(), std::u16string::npos, bits);
  std::vector<size_t> hits;
  size_t word = 0;
  while (word < bits.size()) {
    if (bits[word] == 0) {
      ++word;
      continue;
    }
    const size_t row = word * 64 + static_cast<size_t>(std::countr_zero(bits[word]));
    bits[word] &= bits[word] - 1;
    const Replacement& r = rows_[row];
    // A row that writes its key back leaves the text as it was.
    if (r.find == r.replace) continue;
    hits.clear();
    for (size_t at = FindText(text, r.find); at != std::u16string::npos;
         at = FindText(text, r.find, at + r.find.size())) {
      hits.push_back(at);
    }
    if (hits.empty()) continue;
    ReplaceAllIn(text, r.find, r.replace);
    // A key the replacement made overlaps what it wrote, or spans the place
    // where a removed key stood.
    for (size_t k = 0; k < hits.size(); ++k) {
      const size_t written = hits[k] + k * r.replace.size() - k * r.find.size();
      const size_t from = written >= longest_key_ ? written - longest_key_ + 1 : 0;
      MarkRows(text, from, written + r.replace.size(), row, bits);
    }
  }
}

}  // namespace kelvor
