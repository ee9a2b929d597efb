#include "lexicon/blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

TEST(BlockKey, FormedFromTheFirstThreeCharactersUpToTheSemicolon) {
  struct Case {
    const char16_t* line;
    bool english;
    const char16_t* key;
  };
  const Case cases[] = {
      {u"house;1A:1", false, u"hou"},   {u"at;1A:9", false, u"at;"},
      {u"a lot;1A:5", true, u"a l"},    {u"a;1A:9", true, u"a; "},
      {u"at home;1A:5", false, u"at "}, {u";x;1A:9", true, u";;  "},
      {u";x;1A:9", false, u";"},        {u"no readings here", false, u""},
      {u" a;1A:9", true, u"a; "},       {u"ab ;1A:9", false, u"ab "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlockKeyOfLine(c.line, c.english), c.key) << ToUtf8(c.line);
    // The loader passes the place of the semicolon it found in the bytes.
    const std::u16string_view line(c.line);
    EXPECT_EQ(BlockKeyOfLine(line, line.find(u';'), c.english), c.key) << ToUtf8(c.line);
  }
}

class Blocks : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* word : {u"a", u"at", u"at home", u"a lot", u"house", u"hour", u"talo"}) {
      fx.AddEnglish(word, {{std::u16string(u"fi-") + word, 1}});
    }
    fx.AddFinnish(u"talo", {{u"house", 1}});
    fx.AddFinnish(u"talous", {{u"economy", 1}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
  }
  bool BufferHolds(const std::u16string& word) {
    return Contains(SearchBufferText(s), u"\n" + word + u";");
  }
  LexiconFixture fx;
  State s;
};

TEST_F(Blocks, EachKeyFindsTheBlockOfItsHeadword) {
  for (const char16_t* word : {u"a", u"at", u"at home", u"a lot", u"house", u"hour"}) {
    std::u16string key = word;
    SelectDictionaryBlock(s, key);
    EXPECT_TRUE(BufferHolds(word)) << ToUtf8(word);
    EXPECT_TRUE(StartsWith(SearchBufferText(s), u"\n\r\n"));
    EXPECT_TRUE(EndsWith(SearchBufferText(s), u"\r\n"));
  }
  std::u16string key = u"house";
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(BufferHolds(u"hour"));
  EXPECT_FALSE(BufferHolds(u"at"));
}

TEST_F(Blocks, LeadingLineFeedAndBlanksAreRemovedFromTheCallersKey) {
  std::u16string key = u"\nhouse  ";
  SelectDictionaryBlock(s, key);
  EXPECT_EQ(key, u"house");
  EXPECT_TRUE(BufferHolds(u"house"));
}

TEST_F(Blocks, SamePrefixCopiesOnceUnlessInSingleWordMode) {
  std::u16string key = u"house";
  SelectDictionaryBlock(s, key);
  s.SearchBuffer[1] = u"left by the caller";
  key = u"hour";
  SelectDictionaryBlock(s, key);
  EXPECT_EQ(s.SearchBuffer[1], u"left by the caller");

  s.SingleWordMode = 1;
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(BufferHolds(u"hour"));
}

TEST_F(Blocks, AChangeOfDirectionSelectsTheOtherLanguagesBlock) {
  std::u16string key = u"talo";
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(Contains(SearchBufferText(s), u"\ntalo;"));
  EXPECT_FALSE(BufferHolds(u"talous"));

  s.DirectionCode = u"KELVOR_SE";
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(BufferHolds(u"talous"));
}

TEST_F(Blocks, AbsentAndBlankKeys) {
  std::u16string key = u"zebra";
  SelectDictionaryBlock(s, key);
  EXPECT_EQ(s.SearchBuffer[1], u"xxx");
  EXPECT_EQ(s.CurrentBlockKey, u"zeb");

  std::u16string blank = u"   ";
  SelectDictionaryBlock(s, blank);
  EXPECT_EQ(s.SearchBuffer[1], u"xxx");
  EXPECT_EQ(s.CurrentBlockKey, u"zeb");
}

TEST(BlockLoading, LinesOfOneKeyThatAreNotAdjacentStayReachable) {
  LexiconFixture fx;
  fx.sort_index = false;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"koira", {{u"dog", 1}});
  fx.AddFinnish(u"talous", {{u"economy", 1}});
  fx.Write();
  State s;
  fx.Load(s);
  std::u16string key = u"talous";
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(Contains(SearchBufferText(s), u"\ntalo;"));
  EXPECT_TRUE(Contains(SearchBufferText(s), u"\ntalous;"));
  EXPECT_EQ(s.FinnishBlockIndex, u"*tal*koi*");
}

// A block of a few thousand headwords: more than the per-block filter on
// length and last letters can tell apart, so keys pass it by chance. Every
// headword is found where a search of the block finds it, and every key one
// letter off a headword (cut, lengthened, last letter changed) is answered
// as the search answers it.
TEST(BlockIndex, LargeBlockAnswersAsTheSearch) {
  const std::u16string letters = u"abdeghijklmnoprstuvyäö";
  LexiconFixture fx;
  const std::u16string offset = fx.EnglishOffset(u"word");
  std::vector<std::u16string> headwords;
  for (char16_t a : letters) {
    for (char16_t b : letters) {
      for (const char16_t* tail : {u"", u"nen", u"ssa"}) {
        headwords.push_back(std::u16string(u"kal") + a + b + tail);
      }
    }
  }
  for (const std::u16string& word : headwords) fx.AddFinnishLine(word + u";" + offset + u":1");
  fx.Write();
  State s;
  fx.Load(s);
  std::u16string key = u"kal";
  SelectDictionaryBlock(s, key);
  const std::u16string block = SearchBufferText(s);
  ASSERT_GT(block.size(), 10000U);
  for (const std::u16string& word : headwords) {
    for (const std::u16string& probe : {word, word.substr(0, word.size() - 1), word + u"a",
                                        word.substr(0, word.size() - 1) + u"c"}) {
      EXPECT_EQ(FindIndexLine(s, probe), Find(block, u"\n" + probe + u";")) << ToUtf8(probe);
    }
    EXPECT_GT(FindIndexLine(s, word), 0) << ToUtf8(word);
  }
}

// Loading the dictionaries again drops the indexes of the blocks: a block of
// the same key with other headwords is searched afresh.
TEST(BlockIndex, ReloadedDictionaryIsSearchedAfresh) {
  State s;
  {
    LexiconFixture first;
    first.AddFinnish(u"talo", {{u"house", 1}});
    first.AddFinnish(u"talous", {{u"economy", 1}});
    first.Write();
    first.Load(s);
    std::u16string key = u"tal";
    SelectDictionaryBlock(s, key);
    EXPECT_GT(FindIndexLine(s, u"talo"), 0);
    EXPECT_EQ(FindIndexLine(s, u"talvi"), 0);
  }
  LexiconFixture second;
  second.AddFinnish(u"talvi", {{u"winter", 1}});
  second.AddFinnish(u"tala", {{u"tala", 1}});
  second.Write();
  second.Load(s);
  std::u16string key = u"tal";
  SelectDictionaryBlock(s, key);
  EXPECT_EQ(FindIndexLine(s, u"talvi"), Find(SearchBufferText(s), u"\ntalvi;"));
  EXPECT_GT(FindIndexLine(s, u"talvi"), 0);
  EXPECT_GT(FindIndexLine(s, u"tala"), 0);
  EXPECT_EQ(FindIndexLine(s, u"talo"), 0);
}

TEST(BlockLoading, MoreThanFiftyThousandBlocksLoseNoLine) {
  const std::u16string letters = u"abcdefghijklmnopqrstuvwxyzåäö0123456789";
  LexiconFixture fx;
  const std::u16string offset = fx.EnglishOffset(u"word");
  int count = 0;
  for (char16_t a : letters) {
    for (char16_t b : letters) {
      for (char16_t c : letters) {
        fx.AddFinnishLine(std::u16string{a, b, c} + u"x;" + offset + u":1");
        ++count;
      }
    }
  }
  ASSERT_GT(count, 50000);
  fx.Write();
  State s;
  fx.Load(s);
  EXPECT_EQ(s.FinnishBlocks.size(), static_cast<size_t>(count));
  std::u16string key = u"999x";
  SelectDictionaryBlock(s, key);
  EXPECT_TRUE(Contains(SearchBufferText(s), u"\n999x;"));
}

// The index of a block answers what a search of the block's copy answers:
// the first and the last line of a block, words of another block, prefixes
// and extensions of headwords, and a buffer that other code wrote.
TEST_F(Blocks, IndexedLineIsWhereTheSearchFindsIt) {
  const char16_t* const probes[] = {u"a",    u"at",     u"at home", u"a lot", u"house", u"hour",
                                    u"hous", u"houses", u"talo",    u"",      u"a;",    u"ho"};
  for (const char16_t* key_text : {u"a", u"at", u"house", u"hour", u"talo"}) {
    std::u16string key = key_text;
    SelectDictionaryBlock(s, key);
    for (int pass = 0; pass < 2; ++pass) {  // building the index, then using it
      for (const char16_t* probe : probes) {
        EXPECT_EQ(FindIndexLine(s, probe),
                  Find(SearchBufferText(s), u"\n" + std::u16string(probe) + u";"))
            << ToUtf8(key_text) << " / " << ToUtf8(probe);
      }
    }
  }
  // Whether a longer entry can begin with a key: the set answers what a
  // search for the key and a blank answers, also inside a headword.
  for (const char16_t* key_text : {u"a", u"at"}) {
    std::u16string key = key_text;
    SelectDictionaryBlock(s, key);
    for (const char16_t* probe : {u"a", u"at", u"t", u"", u"at home", u"a lo", u"lot", u"home",
                                  u"t home", u"t", u"at lo", u"ome a"}) {
      EXPECT_EQ(BufferHoldsBeforeBlank(s, probe),
                Contains(SearchBufferText(s), std::u16string(probe) + u" "))
          << ToUtf8(key_text) << " / " << ToUtf8(probe);
    }
  }
  s.SearchBuffer[1] = u"\nzebra;1A:1\r\n";
  EXPECT_EQ(FindIndexLine(s, u"zebra"), 1);
  EXPECT_EQ(FindIndexLine(s, u"house"), 0);
  s.SearchBuffer[1] = u"\nzebra crossing;1A:1\r\n";
  EXPECT_TRUE(BufferHoldsBeforeBlank(s, u"zebra"));
  EXPECT_FALSE(BufferHoldsBeforeBlank(s, u"at"));
}

TEST(BlockLoading, AMissingIndexIsReportedAndTheOtherStillLoads) {
  LexiconFixture fx;
  fx.AddEnglish(u"house", {{u"talo", 1}});
  fx.Write();
  fx.Remove("Finnish.db");
  State s;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  const LoadStatus status = LoadDictionaries(s);
  ASSERT_EQ(status.problems.size(), 1u);
  EXPECT_NE(status.problems[0].find("Finnish.db"), std::string::npos);
  EXPECT_EQ(s.FinnishBlockIndex, u"*");
  EXPECT_EQ(s.EnglishBlockIndex, u"*hou*");
}

}  // namespace
}  // namespace kelvor
