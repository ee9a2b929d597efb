// The dialogue tag of the English source: the words after a quotation that
// opened the sentence and closed with a comma.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor {

// Whether the quotes in the source separators before token `before` leave a
// quotation open that no separator opened: the one the sentence opened with,
// whose opening quote the first word's token does not hold. A single quote
// right after a word in "s" is its plural possessive ("the boys' dog").
inline bool OpeningQuotationOpen(const State& s, int before) {
  int quotes = 0;
  for (int k = 2; k < before && k <= s.SourceTokenCount; k += 2) {
    const std::u16string_view separator = s.tokenAt(k);
    for (size_t i = 0; i < separator.size(); ++i) {
      const char16_t c = separator[i];
      const bool possessive = i == 0 && EndsWith(s.tokenAt(k - 1), u"s");
      if (std::u16string_view(u"\"\u201C\u201D\u00AB\u00BB\u201E").find(c) != std::u16string_view::npos ||
          (!possessive && std::u16string_view(u"'\u2018\u2019\u201A").find(c) != std::u16string_view::npos)) {
        ++quotes;
      }
    }
  }
  return quotes % 2 == 1;
}

// Whether `separator`, the separator of the English source before token
// `before`, closes with a comma the quotation that opened the sentence: the
// word after it opens a dialogue tag ('"We went home," she said.', '"...",
// the boy said'), which the word after a quoted title inside a sentence does
// not ('He read the book "Dune", newspapers and comics.').
inline bool ClosesOpeningQuotation(const State& s, std::u16string_view separator, int before) {
  return separator.find(u',') != std::u16string_view::npos &&
         separator.find_first_of(u"\"\u201C\u201D\u00BB\u2018\u2019'") != std::u16string_view::npos &&
         OpeningQuotationOpen(s, before);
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
