// Small helpers shared by the splitter and the tokeniser. Internal.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor {

// One literal replacement of an ordered normalisation table.
struct Replacement {
  std::u16string_view find;
  std::u16string_view replace;
};

// Applies the replacements in order, each in one left-to-right pass; a row
// whose key is absent leaves the text untouched, without a copy.
inline void ApplyAll(std::u16string& text, std::initializer_list<Replacement> table) {
  for (const Replacement& r : table) {
    ReplaceAllIn(text, r.find, r.replace);
  }
}

}  // namespace kelvor
