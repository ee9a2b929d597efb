#include "core/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor {
namespace {

TEST(Windows1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(ToCp1252(text), all);
}

TEST(Windows1252, CharactersOf128To159) {
  struct Case {
    unsigned char byte;
    char16_t ch;
  };
  const Case cases[] = {{0x80, u'€'}, {0x85, u'…'}, {0x8A, u'Š'}, {0x91, u'‘'}, {0x92, u'’'},
                        {0x93, u'“'}, {0x94, u'”'}, {0x96, u'–'}, {0x97, u'—'}, {0x9A, u'š'},
                        {0x9F, u'Ÿ'}, {0x81, 0x81},  {0x9D, 0x9D}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToChar(c.byte), c.ch) << int(c.byte);
    EXPECT_EQ(CharToCp1252(c.ch), c.byte) << int(c.byte);
  }
  EXPECT_EQ(FromCp1252("\xe4\xf6\xe5"), u"äöå");
  EXPECT_EQ(FromCp1252("\xfb"), u"û");
}

TEST(Windows1252, CharactersOutsideThePage) {
  EXPECT_EQ(CharToCp1252(u'Ā'), -1);
  EXPECT_FALSE(FitsCp1252(u"ĀB"));
  EXPECT_TRUE(FitsCp1252(u"Ääkkönen €"));
  EXPECT_EQ(ToCp1252(u"aĀb"), "a?b");
}

TEST(Utf8, RoundTripAndInvalidBytes) {
  const std::string text = "Hyvää päivää – 😀";
  EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"a\xff" "b", u"a\uFFFDb"},
      {"\xc3", u"\uFFFD"},               // truncated sequence at the end
      {"\xc3" "a", u"\uFFFDa"},          // continuation missing
      {"\xc0\xaf", u"\uFFFD"},           // overlong form
      {"\xed\xa0\x80", u"\uFFFD"},       // encoded surrogate
      {"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.expected);
}

}  // namespace
}  // namespace kelvor
