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

// Long text is decoded many bytes at a time; a byte of 0x80..0x9F or a
// high letter must decode the same wherever it falls: at the edges of an
// 8- or 16-byte group, of a 512-byte chunk, or in the tail.
TEST(Windows1252, LongTextDecodesLikeByteByByte) {
  const unsigned char specials[] = {0x80, 0x9F, 0x85, 0xA0, 0xE4, 0x7F, 0x00};
  for (const size_t length : {7u, 8u, 15u, 16u, 17u, 511u, 512u, 513u, 1100u}) {
    for (const size_t at : {0u, 7u, 8u, 15u, 16u, 31u, 510u, 511u, 512u, 1099u}) {
      if (at >= length) continue;
      for (const unsigned char special : specials) {
        std::string bytes(length, 'a');
        for (size_t i = 0; i < length; i += 3) bytes[i] = static_cast<char>('A' + i % 26);
        bytes[at] = static_cast<char>(special);
        const std::u16string text = FromCp1252(bytes);
        ASSERT_EQ(text.size(), length);
        for (size_t i = 0; i < length; ++i) {
          ASSERT_EQ(text[i], Cp1252ToChar(static_cast<unsigned char>(bytes[i])))
              << "length " << length << " at " << at << " byte " << int(special) << " i " << i;
        }
      }
    }
  }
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
