// The irregular-verb list: records "*base#past,participle%" one after the
// other. Beside its text, which rules read and search as a text, it keeps an
// index of its forms, so that finding the record of a past form or a
// participle (done for every English word) never scans the text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/word_list.h"

namespace kelvor {

class IrregularVerbTable {
 public:
  IrregularVerbTable() = default;
  IrregularVerbTable& operator=(std::u16string text) {
    Assign(std::move(text));
    return *this;
  }
  IrregularVerbTable& operator=(const char16_t* text) { return *this = std::u16string(text); }
  IrregularVerbTable& operator+=(std::u16string_view more);
  void clear() { Assign({}); }

  const std::u16string& Text() const { return text_; }
  operator std::u16string_view() const { return text_; }    // NOLINT: read as a text
  operator const std::u16string&() const { return text_; }  // NOLINT: read as a text
  bool empty() const { return text_.empty(); }

  // The 1-based position of "#" + form + "," (a past form) in the text, 0
  // when there is none: the same answer as searching the text.
  long FindPastForm(std::u16string_view form) const;
  // The 1-based position of "," + form + "%" (a past participle), 0 when
  // there is none.
  long FindParticiple(std::u16string_view form) const;
  // The 1-based position of "*" + base + "#" (the start of a record), 0
  // when there is none.
  long FindBaseForm(std::u16string_view base) const;

 private:
  void Assign(std::u16string text);
  long FindFramed(const std::unordered_map<std::u16string, long, TextHash, std::equal_to<>>& index,
                  char16_t open, std::u16string_view form, char16_t close) const;

  std::u16string text_;
  // Form -> position of its first occurrence, framed as a past form or as a
  // participle.
  std::unordered_map<std::u16string, long, TextHash, std::equal_to<>> past_forms_;
  std::unordered_map<std::u16string, long, TextHash, std::equal_to<>> participles_;
  std::unordered_map<std::u16string, long, TextHash, std::equal_to<>> base_forms_;
};

}  // namespace kelvor
