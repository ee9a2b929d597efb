// The endings that a number in digits takes after its colon, by the numeral
// that is read last.
#include "wordforms/finnish/numeral_case_endings.h"

#include "core/ustr.h"

namespace kelvor::paradigm {

namespace {

// How a numeral word inflects after a colon: its illative ending and whether
// its other endings take front vowels ("viidessä", "kahdeksassa").
struct NumeralReading {
  std::u16string_view word;
  std::u16string_view illative;
  bool front;
};

// The units 0 to 9, by their digit.
constexpr NumeralReading kUnits[] = {
    {u"nolla", u"aan", false},          {u"yksi", u"een", true},
    {u"kaksi", u"een", false},          {u"kolme", u"een", false},
    {u"nelj\u00e4", u"\u00e4\u00e4n", true},  {u"viisi", u"een", true},
    {u"kuusi", u"een", false},          {u"seitsem\u00e4n", u"\u00e4\u00e4n", true},
    {u"kahdeksan", u"aan", false},      {u"yhdeks\u00e4n", u"\u00e4\u00e4n", true},
};
// The words read last in a round number: tens, hundreds, thousands,
// millions, and what is larger.
constexpr NumeralReading kTens{u"kymmenen", u"een", true};
constexpr NumeralReading kHundreds{u"sata", u"aan", false};
constexpr NumeralReading kThousands{u"tuhat", u"een", false};
constexpr NumeralReading kMillions{u"miljoona", u"aan", false};
constexpr NumeralReading kMilliards{u"miljardi", u"iin", false};

// The numeral read last in a run of digits: the units, in the teens the unit
// that the case goes on ("kolmessatoista"), else the last group that is not
// zero.
const NumeralReading& LastReadNumeral(std::u16string_view digits) {
  const size_t n = digits.size();
  const auto digit = [&](size_t from_right) {
    return from_right < n ? digits[n - 1 - from_right] - u'0' : 0;
  };
  if (digit(0) != 0) return kUnits[digit(0)];
  if (digit(1) != 0) return kTens;
  if (digit(2) != 0) return kHundreds;
  for (size_t k = 3; k < 6; ++k)
    if (digit(k) != 0) return kThousands;
  for (size_t k = 6; k < 9; ++k)
    if (digit(k) != 0) return kMillions;
  for (size_t k = 9; k < n; ++k)
    if (digit(k) != 0) return kMilliards;
  return kUnits[0];
}

}  // namespace

std::u16string NumeralCaseEnding(std::u16string_view number, std::u16string_view ending) {
  size_t start = number.size();
  while (start > 0 && IsDigit(number[start - 1])) --start;
  if (start == number.size()) return {};
  const NumeralReading& reading = LastReadNumeral(number.substr(start));
  if (ending == u"n") return std::u16string(reading.illative);
  return reading.front ? ReplaceAll(ending, u"a", u"\u00e4") : ReplaceAll(ending, u"\u00e4", u"a");
}

}  // namespace kelvor::paradigm
