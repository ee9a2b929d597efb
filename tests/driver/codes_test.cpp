#include "state/codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
  EXPECT_TRUE(CodesEnd(s, u"0395"));
  // Each code of the sequence counts, the earlier as much as the last.
  EXPECT_TRUE(CodesEnd(s, u"010395"));
  EXPECT_FALSE(CodesEnd(s, u"0195"));
  EXPECT_FALSE(CodesEnd(s, u"0396"));
  EXPECT_FALSE(CodesEnd(s, u"1395"));
  EXPECT_FALSE(CodesEnd(s, u"039"));
}

// A code string shorter than the codes asked for: the test reads codes that
// are not there, so the rule does not fire, whichever way the test is put; a
// rule meant for the start of a sentence tests the length first.
TEST(Codes, CodesEndOnAShortCodeStringMakesTheRuleNotFire) {
  struct Case {
    const char* name;
    std::u16string codes;
    bool (*test)(const State&);
    bool fires;
  };
  const Case cases[] = {
      {"plain, one code for two", u"01", [](const State& s) { return CodesEnd(s, u"0101"); },
       false},
      {"negated, one code for two", u"01", [](const State& s) { return !CodesEnd(s, u"0395"); },
       false},
      {"negated, no code", u"", [](const State& s) { return !CodesEnd(s, u"29"); }, false},
      {"beside ||, the other side true", u"",
       [](const State& s) { return CodesEnd(s, u"95") || s.TargetIndex == 1; }, false},
      {"length first, no code", u"",
       [](const State& s) { return Len(s.CodeString) < 2 || !CodesEnd(s, u"29"); }, true},
      {"length first, one code for two", u"05",
       [](const State& s) { return Len(s.CodeString) < 4 || !CodesEnd(s, u"9505"); }, true},
      {"negated, long enough", u"0105", [](const State& s) { return !CodesEnd(s, u"9505"); },
       true},
      {"plain, long enough", u"9505", [](const State& s) { return CodesEnd(s, u"9505"); }, true},
  };
  for (const Case& c : cases) {
    State s;
    s.CodeString = c.codes;
    s.TargetIndex = static_cast<int>(c.codes.size()) + 1;
    EXPECT_EQ(Rule(s, "CodesEndCase", 1, [&] { return c.test(s); }), c.fires) << c.name;
  }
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

// FindCode keeps what it has read of CodeString between calls; every way the
// rules change CodeString (appending, overwriting a code, cutting, assigning,
// clearing) must give the same answer as a search from the start.
TEST(Codes, FindCodeFollowsEveryChange) {
  auto searched = [](std::u16string_view codes, std::u16string_view code) -> long {
    for (size_t p = 0; p + code.size() <= codes.size(); p += 2) {
      if (codes.substr(p, code.size()) == code) return static_cast<long>(p) + 1;
    }
    return 0;
  };
  const std::u16string_view kCodes[] = {u"01", u"03", u"78", u"95", u"88", u"9501", u"0", u"7"};
  State s;
  unsigned seed = 7;
  auto next = [&](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int step = 0; step < 3000; ++step) {
    const std::u16string_view code = kCodes[next(5)];
    switch (next(7)) {
      case 0:
      case 1:
      case 2: s.CodeString += code; break;
      case 3:
        if (!s.CodeString.empty()) s.CodeString.back() = u"0123456789"[next(10)];
        break;
      case 4: SetCodeAt(s, static_cast<int>(next(40)) + 1, code); break;
      case 5:
        s.CodeString.resize(s.CodeString.size() - std::min<size_t>(s.CodeString.size(), next(5)));
        break;
      case 6:
        if (next(20) == 0) s.CodeString = next(2) == 0 ? u"" : u"03";
        break;
    }
    for (std::u16string_view probe : kCodes) {
      ASSERT_EQ(FindCode(s, probe), searched(s.CodeString, probe))
          << "step " << step << " codes " << std::string(s.CodeString.begin(), s.CodeString.end());
    }
  }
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
