// Small helpers shared by the splitter and the tokeniser. Internal.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor {

// One literal replacement of an ordered normalisation table.
struct Replacement {
  std::u16string_view find;
  std::u16string_view replace;
};

// Applies the replacements in order, each in one left-to-right pass.
inline void ApplyAll(std::u16string& text, std::initializer_list<Replacement> table) {
  for (const Replacement& r : table) text = ReplaceAll(text, r.find, r.replace);
}

// The same for a long table. A row whose key does not occur leaves the text as
// it is, so the copy that ReplaceAll makes is skipped for it; most rows of a
// long table find nothing in a given sentence.
inline void ApplyAll(std::u16string& text, std::span<const Replacement> table) {
  for (const Replacement& r : table) {
    if (text.find(r.find) != std::u16string::npos) text = ReplaceAll(text, r.find, r.replace);
  }
}

}  // namespace kelvor
