#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

class WordLists : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.Write();
    SetDataFolders(s, fx.program_folder(), fx.user_folder());
  }
  void Init(const char16_t* direction) {
    s.DirectionCode = direction;
    InitWordLists(s);
  }
  LexiconFixture fx;
  State s;
};

struct Column {
  long position;
  const char16_t* ending;  // "" where the ending row has blanks
  const char16_t* preposition;
};

void ExpectColumns(const State& s, const std::vector<Column>& columns) {
  for (const auto& c : columns) {
    const std::u16string ending = c.ending;
    if (ending.empty()) {
      EXPECT_EQ(Mid(s.CaseEndings, c.position, 1), u" ") << c.position;
    } else {
      EXPECT_EQ(Mid(s.CaseEndings, c.position - 1, Len(ending) + 2), u" " + ending + u" ")
          << c.position;
    }
    const std::u16string preposition = c.preposition;
    EXPECT_EQ(Mid(s.CasePrepositions, c.position - 1, Len(preposition) + 2),
              u" " + preposition + u" ")
        << c.position;
  }
}

TEST_F(WordLists, CaseEndingsAndPrepositionsShareTheirColumnsForAnEnglishSource) {
  Init(u"KELVOR_ES");
  ExpectColumns(s, {{2, u"ssa", u"in"},    {6, u"ssä", u"in"},    {10, u"na", u"as"},
                    {13, u"sta", u"from"}, {18, u"stä", u"from"}, {23, u"lla", u"on"},
                    {27, u"llä", u"on"},   {31, u"lle", u"to"},   {35, u"ksi", u"for"},
                    {39, u"lta", u"from"}, {44, u"ltä", u"from"}, {49, u"hin", u"in"},
                    {53, u"hön", u"to"},   {57, u"hun", u"to"},   {61, u"lla", u"upon"},
                    {66, u"lle", u"into"}, {71, u"lla", u"at"},   {75, u"lla", u"upon"},
                    {80, u"lta", u"of"},   {84, u"lla", u"with"}, {89, u"lla", u"by"}});
  EXPECT_EQ(s.CaseTable().Lookup(u"ksi"), u"for");
}

TEST_F(WordLists, CaseEndingsAndPrepositionsShareTheirColumnsForAFinnishSource) {
  Init(u"KELVOR_SE");
  ExpectColumns(
      s, {{2, u"sta", u"from"}, {7, u"stä", u"from"}, {12, u"lla", u"on"},   {16, u"llä", u"on"},
          {20, u"lle", u"to"},  {24, u"ksi", u"for"}, {28, u"lta", u"from"}, {33, u"ltä", u"from"},
          {38, u"ssa", u"in"},  {42, u"ssä", u"in"},  {46, u"hin", u"to"},   {50, u"hön", u"to"},
          {54, u"hun", u"to"},  {58, u"", u"with"},   {63, u"", u"as"},      {66, u"", u"at"},
          {69, u"", u"by"},     {72, u"", u"about"},  {78, u"ssa", u"into"}, {83, u"", u"of"},
          {86, u"", u"with"},   {91, u"lla", u"by"}});
  EXPECT_EQ(s.CaseTable().PositionOf(u"ssa"), 37);
  EXPECT_EQ(s.CaseTable().Lookup(u"ssa"), u"in");
}

TEST_F(WordLists, EachSourceHasItsOwnListsAndASwitchRebuildsThem) {
  Init(u"KELVOR_ES");
  EXPECT_TRUE(InWordList(s.NumberWords, u"yksi"));
  EXPECT_TRUE(InWordList(s.NumberWords, u"half"));
  EXPECT_TRUE(InWordList(s.NumberWords, u"forty"));
  EXPECT_FALSE(InWordList(s.NumberWords, u"one"));
  EXPECT_FALSE(InWordList(s.NumberWords, u"zero"));
  EXPECT_TRUE(InWordList(s.MonthWords, u"easter"));
  EXPECT_TRUE(InWordList(s.ModifierWords, u"liian"));
  EXPECT_TRUE(Contains(s.PunctuationMarks, u"'"));
  EXPECT_TRUE(Contains(s.PunctuationMarks, u"-"));

  Init(u"KELVOR_SE");
  EXPECT_FALSE(InWordList(s.NumberWords, u"yksi"));
  EXPECT_TRUE(InWordList(s.NumberWords, u"forty"));
  EXPECT_TRUE(InWordList(s.NumberWords, u"fourty"));
  EXPECT_TRUE(InWordList(s.NumberWords, u"thousands"));
  EXPECT_TRUE(InWordList(s.MonthWords, u"autumn"));
  EXPECT_FALSE(InWordList(s.MonthWords, u"easter"));
  EXPECT_TRUE(InWordList(s.ModifierWords, u"extremely"));
  for (const char16_t* mark : {u"'", u"-", u"<", u">"}) {
    EXPECT_FALSE(Contains(s.PunctuationMarks, mark)) << ToUtf8(mark);
  }
  // The quotes and the no-break space of Windows-1252 belong to both.
  for (unsigned char code : {34, 147, 148, 160}) {
    EXPECT_TRUE(Contains(s.PunctuationMarks, std::u16string(1, Cp1252ToChar(code)))) << int(code);
  }

  Init(u"KELVOR_ES");
  EXPECT_TRUE(InWordList(s.NumberWords, u"yksi"));
}

TEST_F(WordLists, TitlesOfBothLanguages) {
  Init(u"KELVOR_SE");
  // Both spellings of the Finnish admiral are titles.
  for (const char16_t* title : {u"professori", u"professor", u"prime-minister", u"presidentti",
                                u"amiraali", u"admiraali"}) {
    EXPECT_TRUE(InWordList(s.TitleWords, title)) << ToUtf8(title);
  }
  // Two words joined by an invisible hyphen make one entry.
  EXPECT_TRUE(InWordList(s.TitleWords, u"eversti\u00ADluutnantti"));
  EXPECT_FALSE(InWordList(s.TitleWords, u"eversti"));
}

TEST_F(WordLists, GivenNamesAreLowerCaseWordLists) {
  Init(u"KELVOR_SE");
  for (const char16_t* name : {u"matti", u"väinö", u"man", u"grandfather", u"uncle"}) {
    EXPECT_TRUE(InWordList(s.MaleFirstNames, name)) << ToUtf8(name);
  }
  for (const char16_t* name : {u"aino", u"päivi", u"woman", u"queen", u"aunt"}) {
    EXPECT_TRUE(InWordList(s.FemaleFirstNames, name)) << ToUtf8(name);
  }
  EXPECT_FALSE(InWordList(s.MaleFirstNames, u"Matti"));
  EXPECT_TRUE(InWordList(s.EnglishMaleFirstNames, u"william"));
  EXPECT_TRUE(InWordList(s.EnglishFemaleFirstNames, u"margaret"));
  EXPECT_TRUE(StartsWith(s.EnglishFemaleFirstNames, u" ") &&
              EndsWith(s.EnglishFemaleFirstNames, u" "));
}

}  // namespace
}  // namespace kelvor
