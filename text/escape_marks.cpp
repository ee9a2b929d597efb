#include "text/escape_marks.h"

#include <algorithm>

namespace kelvor {
namespace {

bool IsX(char16_t c) { return c == u'x' || c == u'X'; }
bool IsEscapedX(char16_t c) { return c == kEscapedX || c == kEscapedCapitalX; }

// A "?" with more of the word after it, in every blank-delimited word that
// holds "http" or "www".
void EscapeQuestionMarksInWebAddresses(std::u16string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsBlankOrBreak(text[end])) ++end;
    std::u16string word = text.substr(start, end - start);
    for (char16_t& c : word) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    if (word.find(u"http") != std::u16string::npos || word.find(u"www") != std::u16string::npos) {
      for (size_t i = start; i + 1 < end; ++i) {
        if (text[i] == u'?') text[i] = kEscapedQuestion;
      }
    }
    start = end + 1;
  }
}


constexpr char16_t kPrivateUseFirst = u'\uE000';
constexpr char16_t kPrivateUseLast = u'\uF8FF';

bool IsTypedPrivateUseStandIn(char16_t c) {
  return c >= kTypedPrivateUseFirst && c < kTypedPrivateUseFirst + kTypedPrivateUseSpan;
}

// Every pair of typed private-use stand-ins becomes the character it stands
// for. A stand-in left alone (a rule cut a word between the two) stays.
void RestoreTypedPrivateUse(std::u16string& text) {
  size_t to = 0;
  for (size_t from = 0; from < text.size(); ++from) {
    const char16_t c = text[from];
    if (IsTypedPrivateUseStandIn(c) && from + 1 < text.size() &&
        IsTypedPrivateUseStandIn(text[from + 1])) {
      const int offset = (c - kTypedPrivateUseFirst) * kTypedPrivateUseSpan +
                         (text[from + 1] - kTypedPrivateUseFirst);
      text[to++] = static_cast<char16_t>(kPrivateUseFirst + offset);
      ++from;
    } else {
      text[to++] = c;
    }
  }
  text.resize(to);
}

}  // namespace

void EscapeTypedPrivateUse(std::u16string& text) {
  const auto typed = [](char16_t c) { return c >= kPrivateUseFirst && c <= kPrivateUseLast; };
  if (std::none_of(text.begin(), text.end(), typed)) return;
  std::u16string out;
  out.reserve(text.size() + 16);
  for (const char16_t c : text) {
    if (!typed(c)) {
      out += c;
      continue;
    }
    const int offset = c - kPrivateUseFirst;
    out += static_cast<char16_t>(kTypedPrivateUseFirst + offset / kTypedPrivateUseSpan);
    out += static_cast<char16_t>(kTypedPrivateUseFirst + offset % kTypedPrivateUseSpan);
  }
  text = std::move(out);
}

void EscapeMarkCharacters(std::u16string& text) {
  EscapeQuestionMarksInWebAddresses(text);
  const size_t size = text.size();
  for (size_t i = 0; i < size; ++i) {
    char16_t& c = text[i];
    if (c == u'@') {
      c = kEscapedAt;
    } else if (c == u'*') {
      c = kEscapedAsterisk;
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
  for (size_t at = text.find(u"..."); at != std::u16string::npos; at = text.find(u"...", at + 1)) {
    text.replace(at, 3, 1, kEscapedEllipsis);
  }
}

namespace {

// The run of underscores that starts at `at`: its end.
size_t UnderscoreRunEnd(std::u16string_view text, size_t at) {
  while (at < text.size() && text[at] == u'_') ++at;
  return at;
}

bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }

// A run [at, end) opens an emphasis: at a word's start (the line's start, a
// blank or an opening mark before it), a letter or a digit after it.
bool OpensEmphasis(std::u16string_view text, size_t at, size_t end) {
  const bool start = at == 0 || IsBlankOrBreak(text[at - 1]) ||
                     kWordOpeningMarks.find(text[at - 1]) != std::u16string_view::npos;
  return start && end < text.size() && IsLetterOrDigit(text[end]);
}

// A run [at, end) closes an emphasis: at a word's end (a letter, a digit or
// a mark that ends a word or a label before it; the line's end, a blank or
// a mark after it).
bool ClosesEmphasis(std::u16string_view text, size_t at, size_t end) {
  constexpr std::u16string_view kBefore = u".,:;!?)]}\"'\u201D\u2019\u00BB\uE006\uE00F";
  constexpr std::u16string_view kAfter = u".,:;!?)]}\"'\u201D\u2019\u00BB\uE006\uE00F";
  if (at == 0 || !(IsLetterOrDigit(text[at - 1]) || kBefore.find(text[at - 1]) != std::u16string_view::npos)) {
    return false;
  }
  return end == text.size() || IsBlankOrBreak(text[end]) || kAfter.find(text[end]) != std::u16string_view::npos;
}

}  // namespace

bool HoldEmphasisUnderscores(std::u16string& text) {
  bool held = false;
  for (size_t at = text.find(u'_'); at != std::u16string::npos; at = text.find(u'_', at)) {
    const size_t end = UnderscoreRunEnd(text, at);
    if (end - at > 3 || !OpensEmphasis(text, at, end)) {
      at = end;
      continue;
    }
    // The run of as many that closes it, on the same line.
    size_t close = std::u16string::npos;
    for (size_t k = end; k < text.size() && text[k] != u'\n' && text[k] != u'\r'; ++k) {
      if (text[k] != u'_') continue;
      const size_t k_end = UnderscoreRunEnd(text, k);
      if (k_end - k == end - at && ClosesEmphasis(text, k, k_end)) {
        close = k;
        break;
      }
      k = k_end - 1;
    }
    if (close == std::u16string::npos) {
      at = end;
      continue;
    }
    std::fill(text.begin() + static_cast<long>(at), text.begin() + static_cast<long>(end), kEscapedUnderscore);
    std::fill(text.begin() + static_cast<long>(close), text.begin() + static_cast<long>(close + (end - at)),
              kEscapedUnderscore);
    held = true;
    at = close + (end - at);
  }
  return held;
}

void EscapeUserDatabaseText(std::u16string& text) {
  EscapeTypedPrivateUse(text);
  EscapeMarkCharacters(text);
}

void RestoreEscapedText(std::u16string& text) {
  for (char16_t& c : text) {
    switch (c) {
      case kEscapedAt: c = u'@'; break;
      case kEscapedAsterisk: c = u'*'; break;
      case kEscapedUCircumflex: c = u'\u00FB'; break;
      case kEscapedYDiaeresis: c = u'\u00FF'; break;
      case kEscapedX: c = u'x'; break;
      case kEscapedCapitalX: c = u'X'; break;
      case kEscapedQuestion: c = u'?'; break;
      case kEscapedUnderscore: c = u'_'; break;
      default: break;
    }
  }
  for (size_t at = text.find(kEscapedEllipsis); at != std::u16string::npos;
       at = text.find(kEscapedEllipsis, at + 3)) {
    text.replace(at, 1, u"...");
  }
  for (size_t at = text.find_first_of(kHeldDoubledQuotes); at != std::u16string::npos;
       at = text.find_first_of(kHeldDoubledQuotes, at + 2)) {
    text.replace(at, 1, text[at] == kHeldDoubledQuote          ? u"\u201C\u201C"
                        : text[at] == kHeldDoubledClosingQuote ? u"\u201D\u201D"
                                                               : u"\u201E\u201E");
  }
  RestoreTypedPrivateUse(text);
}

void RestoreHeldGluedDashes(std::u16string& text) {
  if (std::none_of(text.begin(), text.end(), IsHeldGluedDash)) return;
  std::u16string out;
  out.reserve(text.size());
  for (size_t p = 0; p < text.size(); ++p) {
    const char16_t c = text[p];
    if (!IsHeldGluedDash(c)) {
      out += c;
      continue;
    }
    if (c & kGluedToWordBefore) {
      while (!out.empty() && out.back() == u' ') out.pop_back();
    }
    out += (c & kHeldEnDashBit) ? u'\u2013' : u'\u2014';
    if (c & kGluedToWordAfter) {
      while (p + 1 < text.size() && text[p + 1] == u' ') ++p;
    }
  }
  text = std::move(out);
}

bool OnlyTypedEllipses(std::u16string_view text) {
  bool ellipsis = false;
  for (const char16_t c : text) {
    if (c == kEscapedEllipsis || c == u'\u2026') {
      ellipsis = true;
    } else if (c != u' ') {
      return false;
    }
  }
  return ellipsis;
}

}  // namespace kelvor
