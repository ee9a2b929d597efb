#include "text/number_points.h"

#include "core/ustr.h"

namespace kelvor {

std::u16string ProtectNumberPoints(std::u16string_view text) {
  std::u16string out(text);
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == u'.' && IsDigit(out[i + 1])) out[i] = kNumberPoint;
  }
  return out;
}

std::u16string RestoreNumberPoints(std::u16string_view text) {
  std::u16string out(text);
  RestoreNumberPointsIn(out);
  return out;
}

void RestoreNumberPointsIn(std::u16string& text) {
  for (char16_t& c : text) {
    if (c == kNumberPoint) c = u'.';
  }
}

}  // namespace kelvor
