// A text that is added to and taken from at its front, one character at a
// time, while the rest of it stays as it is and is only searched.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kelvor {

// The characters sit at the end of a buffer with room kept before them, so
// that putting a character in front or dropping the first ones never copies
// the rest: the cost of each edit does not grow with the length of the text.
class FrontText {
 public:
  FrontText() = default;
  FrontText(std::u16string_view text) { Assign(text); }  // NOLINT: stands for a text
  FrontText& operator=(std::u16string_view text) {
    Assign(text);
    return *this;
  }
  FrontText& operator=(const char16_t* text) { return *this = std::u16string_view(text); }
  FrontText& operator=(std::u16string&& text) {
    buffer_ = std::move(text);
    start_ = 0;
    return *this;
  }

  std::u16string_view View() const { return std::u16string_view(buffer_).substr(start_); }
  operator std::u16string_view() const { return View(); }  // NOLINT: read as a text
  std::u16string Text() const { return std::u16string(View()); }
  size_t size() const { return buffer_.size() - start_; }
  bool empty() const { return size() == 0; }

  void Assign(std::u16string_view text);
  void Clear() { Assign({}); }
  // Empties the text and gives its memory back.
  void Release();
  void PushFront(char16_t c);
  // Drops the first n characters (all of them when there are fewer).
  void EraseFront(size_t n);
  void Append(std::u16string_view text) { buffer_ += text; }
  // Writes `text` over the characters from `at` (0-based) on, as many as it
  // holds and the text has; the length stays.
  void Overwrite(size_t at, std::u16string_view text) {
    if (at >= size()) return;
    buffer_.replace(start_ + at, std::min(text.size(), size() - at), text.substr(0, size() - at));
  }
  // Drops the blanks (U+0020) at both ends.
  void TrimBlanks();
  // Holds nothing but blanks, or nothing.
  bool IsBlank() const { return View().find_first_not_of(u' ') == std::u16string_view::npos; }

 private:
  std::u16string buffer_;
  size_t start_ = 0;
};

}  // namespace kelvor
