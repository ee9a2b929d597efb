#include "core/front_text.h"

#include <algorithm>

namespace kelvor {

void FrontText::Assign(std::u16string_view text) {
  buffer_.assign(text);
  start_ = 0;
}

void FrontText::PushFront(char16_t c) {
  if (start_ == 0) {
    // Room for an eighth of the text more, so that the copy is made again
    // only after that many additions: each addition costs a few characters
    // of copying, and the room costs little memory.
    // The new buffer is made to measure: an insert at the front would let a
    // long text's buffer double.
    const size_t room = std::max<size_t>(64, size() / 8);
    std::u16string grown;
    grown.reserve(room + buffer_.size());
    grown.append(room, u' ');
    grown.append(buffer_);
    buffer_.swap(grown);
    start_ = room;
  }
  buffer_[--start_] = c;
}

void FrontText::Release() {
  std::u16string().swap(buffer_);
  start_ = 0;
}

void FrontText::EraseFront(size_t n) { start_ += std::min(n, size()); }

void FrontText::TrimBlanks() {
  const std::u16string_view text = View();
  const size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) {
    Clear();
    return;
  }
  const size_t last = text.find_last_not_of(u' ');
  buffer_.resize(start_ + last + 1);
  start_ += first;
}

}  // namespace kelvor
