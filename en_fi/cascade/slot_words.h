// The words of an English-to-Finnish output slot, as the cascade's rules
// take them apart and put them together again.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"

namespace kelvor::enfi {

// "a" or "ä" by the vowel harmony of a Finnish word.
inline std::u16string Harmony(std::u16string_view word) {
  return std::u16string(1, HarmonyVowel(word));
}

}  // namespace kelvor::enfi
