// The words of an English-to-Finnish output slot, as the cascade's rules
// take them apart and put them together again.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor::enfi {

// A slot's text split at its first blank: the first word, and the rest (a
// blank and everything after it, or "" for one word).
struct SplitWord {
  std::u16string first;
  std::u16string rest;
};
inline SplitWord SplitAtFirstBlank(std::u16string_view text) {
  const long blank = Find(text, u" ");
  if (blank == 0) return {std::u16string(text), u""};
  return {Left(text, blank - 1), Mid(text, blank)};
}

// "a" or "ä" by the vowel harmony of a Finnish word.
inline std::u16string Harmony(std::u16string_view word) {
  return std::u16string(1, HarmonyVowel(word));
}

}  // namespace kelvor::enfi
