// The dialogue tag of the English source: the words after a quotation that
// opened the sentence and closed with a comma.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor {

// The quote marks of the English source's separators.
inline bool IsQuoteMark(char16_t c) {
  return std::u16string_view(u"\"\u201C\u201D\u00AB\u00BB\u201E'\u2018\u2019\u201A").find(c) !=
         std::u16string_view::npos;
}
inline bool IsSingleQuoteMark(char16_t c) {
  return std::u16string_view(u"'\u2018\u2019\u201A").find(c) != std::u16string_view::npos;
}

// Whether the quote at position `i` of a separator closes a quotation: it
// stands right after the word before it, or after a mark that ends what the
// word says (a comma, a stop, a closing quote). One after a blank, a bracket,
// a dash or an opening quote opens a quotation.
inline bool QuoteCloses(std::u16string_view separator, size_t i) {
  for (size_t j = i; j > 0; --j) {
    const char16_t before = separator[j - 1];
    if (IsQuoteMark(before)) continue;  // a quote beside a quote goes the same way
    return std::u16string_view(u" \t([{-\u2013\u2014/").find(before) == std::u16string_view::npos;
  }
  return true;
}

// The source separator (its token number) that holds the closing quote of
// the quotation the sentence opened with: the first closing quote that no
// quote opened inside the sentence pairs with ('"Friends," a show about
// "Cheers," features': the one after "Friends", not the one after
// "Cheers"). 0 when no quote closes one the sentence did not open. A single
// quote right after a word in "s" is its plural possessive ("the boys'
// dog").
inline int OpeningQuotationCloser(const State& s) {
  int opened = 0;
  for (int k = 2; k <= s.SourceTokenCount; k += 2) {
    const std::u16string_view separator = s.tokenAt(k);
    for (size_t i = 0; i < separator.size(); ++i) {
      const char16_t c = separator[i];
      if (!IsQuoteMark(c)) continue;
      if (i == 0 && IsSingleQuoteMark(c) && EndsWith(s.tokenAt(k - 1), u"s")) continue;
      if (!QuoteCloses(separator, i)) {
        ++opened;
      } else if (opened == 0) {
        return k;
      } else {
        --opened;
      }
    }
  }
  return 0;
}

// Whether the quotation that opened the sentence has closed before token
// `before`, and no quote opens after its closing one and no quote stands in
// the separators after that: the words up to `before` follow that quotation
// directly ('"cat", "dog" and ...': "dog" is quoted again).
inline bool OpeningQuotationJustClosed(const State& s, int before) {
  const int closer = OpeningQuotationCloser(s);
  if (closer == 0 || closer >= before) return false;
  const std::u16string_view closing = s.tokenAt(closer);
  for (size_t i = 0; i < closing.size(); ++i) {
    if (IsQuoteMark(closing[i]) && !QuoteCloses(closing, i)) return false;
  }
  for (int k = closer + 2; k < before; k += 2) {
    const std::u16string_view separator = s.tokenAt(k);
    for (const char16_t c : separator) {
      if (IsQuoteMark(c)) return false;
    }
  }
  return true;
}

// Whether `separator`, the separator of the English source before token
// `before`, closes with a comma the quotation that opened the sentence: the
// word after it opens a dialogue tag ('"We went home," she said.', '"...",
// the boy said'), which the word after a quoted title inside a sentence does
// not ('He read the book "Dune", newspapers and comics.').
inline bool ClosesOpeningQuotation(const State& s, std::u16string_view separator, int before) {
  return separator.find(u',') != std::u16string_view::npos &&
         separator.find_first_of(u"\"\u201C\u201D\u00BB\u2018\u2019'") != std::u16string_view::npos &&
         OpeningQuotationJustClosed(s, before);
}

// Whether a separator after token `from` and before token `to` closes the
// quotation that opened the sentence: the words from `to` on are in its
// dialogue tag, where no word up to `from` is their verb.
inline bool DialogueTagBetween(const State& s, int from, int to) {
  for (int k = from + 1; k < to; ++k) {
    if (k % 2 == 0 && ClosesOpeningQuotation(s, s.tokenAt(k), k + 1)) return true;
  }
  return false;
}

}  // namespace kelvor
