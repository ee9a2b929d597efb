#include "core/entry_set.h"

namespace kelvor {

void EntrySet::Build(std::u16string_view text, char16_t delimiter) {
  std::vector<Piece> pieces;
  size_t start = 0;
  while (start < text.size()) {
    const size_t mark = text.find(delimiter, start);
    if (mark == std::u16string_view::npos) break;
    if (mark > start && start > 0) pieces.push_back({start, mark - start});
    start = mark + 1;
  }
  Assign(text, pieces);
}

void EntrySet::Assign(std::u16string_view text, const std::vector<Piece>& pieces) {
  slots_.clear();
  lengths_ = 0;
  firsts_ = 0;
  if (pieces.empty()) return;
  // At most half the slots are used, so a probe for a word that is not there
  // meets a free slot after a step or two.
  unsigned bits = 1;
  while ((size_t{1} << bits) < 2 * pieces.size()) ++bits;
  slots_.assign(size_t{1} << bits, Slot{});
  mask_ = static_cast<uint32_t>((size_t{1} << bits) - 1);
  shift_ = 32 - bits;
  for (const Piece& piece : pieces) {
    const std::u16string_view word = text.substr(piece.start, piece.length);
    lengths_ |= uint32_t{1} << (word.size() < 31 ? word.size() : 31);
    firsts_ |= uint32_t{1} << (word[0] & 31u);
    const uint32_t hash = HashOf(word);
    size_t i = Home(hash);
    bool present = false;
    for (; slots_[i].length != 0; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && text.substr(slot.start, slot.length) == word) {
        present = true;
        break;
      }
    }
    if (!present) {
      slots_[i] = Slot{static_cast<uint32_t>(piece.start), static_cast<uint32_t>(piece.length), hash};
    }
  }
}

}  // namespace kelvor
