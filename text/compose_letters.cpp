#include "text/compose_letters.h"

namespace kelvor {
namespace {

struct Composition {
  char16_t mark;
  std::u16string_view bases;     // the letters the mark goes on
  std::u16string_view composed;  // the letter each of them makes, in order
};

// The letters with diacritics that Windows-1252 holds, by combining mark.
constexpr Composition kCompositions[] = {
    {u'\u0300', u"AEIOUaeiou", u"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {u'\u0301', u"AEIOUYaeiouy",
     u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {u'\u0302', u"AEIOUaeiou", u"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {u'\u0303', u"ANOano", u"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {u'\u0308', u"AEIOUYaeiouy",
     u"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {u'\u030A', u"Aa", u"\u00C5\u00E5"},
    {u'\u0327', u"Cc", u"\u00C7\u00E7"},
    {u'\u030C', u"SZsz", u"\u0160\u017D\u0161\u017E"},
};

// The composed letter of base + mark, or 0 when Windows-1252 has none.
char16_t Compose(char16_t base, char16_t mark) {
  for (const Composition& c : kCompositions) {
    if (c.mark != mark) continue;
    const size_t at = c.bases.find(base);
    return at == std::u16string_view::npos ? 0 : c.composed[at];
  }
  return 0;
}

bool IsCombiningMark(char16_t c) { return c >= u'\u0300' && c <= u'\u036F'; }

}  // namespace

std::u16string ComposeLatinLetters(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    const char16_t composed = !out.empty() && IsCombiningMark(c) ? Compose(out.back(), c) : 0;
    if (composed != 0) {
      out.back() = composed;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kelvor
