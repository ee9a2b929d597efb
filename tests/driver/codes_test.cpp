#include "state/codes.h"

#include <gtest/gtest.h>

#include "state/rule.h"

namespace kelvor {
namespace {

TEST(Codes, ClassCodeOf) {
  EXPECT_EQ(ClassCodeOf(5), u"05");
  EXPECT_EQ(ClassCodeOf(90), u"90");
  EXPECT_EQ(ClassCodeOf(0), u"00");
  EXPECT_EQ(ClassCodeOf(123), u"123");
}

TEST(Codes, LastAndFirstCodes) {
  State s;
  s.CodeString = u"01";
  EXPECT_EQ(GetLastCodes(s, 2), u"01");
  EXPECT_NE(GetLastCodes(s, 2), u"0101");
  s.CodeString = u"010395";
  EXPECT_EQ(GetLastCodes(s, 2), u"0395");
  EXPECT_EQ(GetFirstCodes(s, 1), u"01");
  EXPECT_EQ(GetFirstCodes(s, 9), u"010395");
  EXPECT_TRUE(CodesEndWith(s, u"0395"));
}

TEST(Codes, SetCodeAtNeverChangesTheLength) {
  State s;
  s.CodeString = u"010395";
  SetCodeAt(s, 5, u"8888");
  EXPECT_EQ(s.CodeString, u"010388");
  SetCodeAt(s, 1, u"88");
  EXPECT_EQ(s.CodeString, u"880388");
  SetCodeAt(s, 7, u"01");  // past the end
  SetCodeAt(s, 0, u"01");  // before the start
  EXPECT_EQ(s.CodeString, u"880388");
  DropLastCode(s);
  EXPECT_EQ(s.CodeString, u"8803");
  s.CodeString.clear();
  DropLastCode(s);
  EXPECT_EQ(s.CodeString, u"");
}

TEST(Codes, SearchesOnlyAtCodeBoundaries) {
  State s;
  s.CodeString = u"0788";
  EXPECT_EQ(FindCode(s, u"78"), 0);  // "78" straddles "07" and "88"
  s.CodeString = u"077878";
  EXPECT_EQ(FindCode(s, u"78"), 3);
  EXPECT_EQ(FindCode(s, u"7878"), 3);
  s.CodeString = u"080808";
  ReplaceCodes(s, u"08", u"88");
  EXPECT_EQ(s.CodeString, u"888888");
  s.CodeString = u"0080";  // "08" only across the boundary
  ReplaceCodes(s, u"08", u"88");
  EXPECT_EQ(s.CodeString, u"0080");
  s.CodeString = u"08av";
  ReplaceCodes(s, u"av", u"95");
  EXPECT_EQ(s.CodeString, u"0895");
}

TEST(Marks, WindowsAndWrites) {
  State s;
  SetMarkAt(s, 3, u"pr");
  SetMarkAt(s, 5, u"pp");
  EXPECT_EQ(GetMarkAt(s, 3, 4), u"prpp");
  EXPECT_EQ(GetMarkAt(s, 5, 4), u"pp  ");
  ClearMarks(s, 3, 2);
  EXPECT_EQ(GetMarkAt(s, 3, 4), u"    ");
  SetMarkAt(s, kMarkLength, u"g1");  // only the first character fits
  EXPECT_EQ(s.MarkString.size(), static_cast<size_t>(kMarkLength));
  EXPECT_EQ(s.MarkString.back(), u'g');
  SetMarkAt(s, 0, u"g1");
  EXPECT_EQ(s.MarkString.front(), u' ');
}

}  // namespace
}  // namespace kelvor

TEST(Marks, WordMarksAreReplacedAtWordSlotsOnly) {
  kelvor::State s;
  kelvor::SetMarkAt(s, 1, u"g2");
  kelvor::SetMarkAt(s, 5, u"g2");
  kelvor::SetMarkAt(s, 8, u"g2");  // a mark straddling two word slots' marks
  kelvor::ReplaceWordMarks(s, u"g2", u"g1");
  EXPECT_EQ(kelvor::GetMarkAt(s, 1), u"g1");
  EXPECT_EQ(kelvor::GetMarkAt(s, 5), u"g1");
  EXPECT_EQ(kelvor::GetMarkAt(s, 8), u"g2");
  EXPECT_EQ(s.MarkString.size(), static_cast<size_t>(kelvor::kMarkLength));
}
