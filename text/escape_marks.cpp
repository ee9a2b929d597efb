#include "text/escape_marks.h"

namespace kelvor {

void EscapeMarkCharacters(std::u16string& text) {
  const size_t size = text.size();
  for (size_t i = 0; i < size; ++i) {
    char16_t& c = text[i];
    if (c == u'@') {
      c = kEscapedAt;
    } else if (c == u'\u00FB') {
      c = kEscapedUCircumflex;
    } else if (c == u'\u00FF') {
      c = kEscapedYDiaeresis;
    } else if (c == u'x') {
      const bool x_before = i > 0 && (text[i - 1] == u'x' || text[i - 1] == kEscapedX);
      const bool x_after = i + 1 < size && text[i + 1] == u'x';
      if (x_before || x_after) c = kEscapedX;
    }
  }
}

void RestoreEscapedText(std::u16string& text) {
  for (char16_t& c : text) {
    switch (c) {
      case kEscapedAt: c = u'@'; break;
      case kEscapedUCircumflex: c = u'\u00FB'; break;
      case kEscapedYDiaeresis: c = u'\u00FF'; break;
      case kEscapedX: c = u'x'; break;
      default: break;
    }
  }
}

}  // namespace kelvor
