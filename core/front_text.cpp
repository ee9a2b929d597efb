#include "core/front_text.h"

#include <algorithm>

namespace kelvor {

void FrontText::Assign(std::u16string_view text) {
  buffer_.assign(text);
  start_ = 0;
}

void FrontText::PushFront(char16_t c) {
  if (start_ == 0) {
    // Room for as many characters again as the text holds, so that a run of
    // additions costs one copy in all.
    const size_t room = std::max<size_t>(16, size());
    buffer_.insert(0, room, u' ');
    start_ = room;
  }
  buffer_[--start_] = c;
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
