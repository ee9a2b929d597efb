// The case ending after the colon of a number in digits, in the vowel
// harmony of the numeral read last.
#include "wordforms/finnish/numeral_case_endings.h"

#include <gtest/gtest.h>

#include "core/encoding.h"

namespace kelvor {
namespace {

using paradigm::NumeralCaseEnding;

TEST(NumeralCaseEndings, IllativeAndInessiveByTheNumeralReadLast) {
  struct Case {
    const char* number;
    const char* illative;
    const char* inessive;
  };
  const Case cases[] = {
      // The units: yhteen/yhdessä, kahteen/kahdessa ... yhdeksään/yhdeksässä.
      {"1", "een", "ssä"},   {"2", "een", "ssa"},  {"3", "een", "ssa"},  {"4", "ään", "ssä"},
      {"5", "een", "ssä"},   {"6", "een", "ssa"},  {"7", "ään", "ssä"},  {"8", "aan", "ssa"},
      {"9", "ään", "ssä"},   {"0", "aan", "ssa"},
      // Round numbers end in their largest word: kymmeneen, sataan, tuhanteen.
      {"10", "een", "ssä"},  {"20", "een", "ssä"}, {"100", "aan", "ssa"}, {"300", "aan", "ssa"},
      {"1000", "een", "ssa"},  {"2000", "een", "ssa"}, {"1000000", "aan", "ssa"},
      {"3000000000", "iin", "ssa"},
      // The teens inflect their unit (kahteentoista, neljässätoista).
      {"12", "een", "ssa"},  {"14", "ään", "ssä"},
      // The units of a longer number are read last (sadassakahdeksassa).
      {"108", "aan", "ssa"}, {"1990", "een", "ssä"}, {"2024", "ään", "ssä"},
      // A decimal part is read last (kaksi pilkku viisi).
      {"2.5", "een", "ssä"}, {"3,8", "aan", "ssa"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(NumeralCaseEnding(FromUtf8(c.number), u"n")), c.illative) << c.number;
    EXPECT_EQ(ToUtf8(NumeralCaseEnding(FromUtf8(c.number), u"ssa")), c.inessive) << c.number;
  }
}

TEST(NumeralCaseEndings, OtherCasesTakeTheNumeralsHarmony) {
  struct Case {
    const char* number;
    const char* ending;
    const char* expected;
  };
  const Case cases[] = {
      {"5", "sta", "stä"},  {"8", "sta", "sta"}, {"7", "lla", "llä"}, {"6", "lta", "lta"},
      {"4", "lle", "lle"},  {"10", "ksi", "ksi"}, {"9", "na", "nä"},
      // An ending given in front vowels is put in the numeral's harmony too.
      {"3", "stä", "sta"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(NumeralCaseEnding(FromUtf8(c.number), FromUtf8(c.ending))), c.expected)
        << c.number << " " << c.ending;
}

TEST(NumeralCaseEndings, NoEndingForTextThatDoesNotEndInADigit) {
  for (const char* text : {"", "12b", "five", "5."})
    EXPECT_EQ(ToUtf8(NumeralCaseEnding(FromUtf8(text), u"ssa")), "") << text;
}

}  // namespace
}  // namespace kelvor
