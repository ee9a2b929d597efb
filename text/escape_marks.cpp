#include "text/escape_marks.h"

namespace kelvor {
namespace {

bool IsX(char16_t c) { return c == u'x' || c == u'X'; }
bool IsEscapedX(char16_t c) { return c == kEscapedX || c == kEscapedCapitalX; }

}  // namespace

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
    } else if (IsX(c)) {
      // An x beside a plural possessive ("boxs'", "s'x") would run into the
      // "xx" that the possessive becomes.
      const bool possessive_after = i + 2 < size && text[i + 1] == u's' && text[i + 2] == u'\'';
      const bool possessive_before = i > 1 && text[i - 2] == u's' && text[i - 1] == u'\'';
      const bool x_before =
          possessive_before || (i > 0 && (IsX(text[i - 1]) || IsEscapedX(text[i - 1])));
      const bool x_after = possessive_after || (i + 1 < size && IsX(text[i + 1]));
      if (x_before || x_after) c = c == u'x' ? kEscapedX : kEscapedCapitalX;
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
      case kEscapedCapitalX: c = u'X'; break;
      default: break;
    }
  }
}

}  // namespace kelvor
