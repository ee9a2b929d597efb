// The whole slot texts whose article the first letter does not tell: "an"
// before a silent "h", "a" before the sound of "you".
#pragma once

#include <string_view>

namespace kelvor::fien {

inline constexpr std::u16string_view kArticleAnWords = u" hour honest ";
inline constexpr std::u16string_view kArticleAWords = u" union university universe universal ";

}  // namespace kelvor::fien
