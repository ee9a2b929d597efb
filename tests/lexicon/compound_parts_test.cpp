#include "lexicon/compound_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

class CompoundLastPart : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* word : {u"viini", u"kahvi", u"kilo", u"metri", u"sokeri", u"eri",
                                 u"hattu", u"kivi", u"lehti", u"kala", u"sieni", u"setti",
                                 u"liemi", u"prosentti", u"sentti", u"koru", u"korsetti"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "puna" is no headword of its own, but the first part of five others.
    for (const char16_t* word : {u"punahattu", u"punakivi", u"punalehti", u"punakala",
                                 u"punasieni"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "pro" begins as many, but is too short to count so.
    for (const char16_t* word : {u"prokala", u"prokivi", u"prolehti", u"prohattu", u"prosieni",
                                 u"proliemi"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "keitin" is a Finnish translation of an English word, no headword.
    fx.AddEnglish(u"boiler", {{u"keitin", 1}});
    fx.AddEnglish(u"set", {{u"setin", 1}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
  }
  std::string LastPart(const std::u16string& word) {
    return ToUtf8(FinnishCompoundLastPart(s, word));
  }
  LexiconFixture fx;
  State s;
};

TEST_F(CompoundLastPart, SplitsWhereBothPartsAreKnown) {
  const struct {
    const char16_t* word;
    const char* last_part;
  } cases[] = {
      {u"kilometri", "metri"},
      {u"kahviviini", "viini"},
      // A first part in the genitive, and a rest the word file knows.
      {u"kahvinkeitin", "keitin"},
      // A first part that only begins other compounds.
      {u"punaviini", "viini"},
      // No compound: a headword's end that is a word ("sok" + "eri").
      {u"sokeri", ""},
      // A short first part that begins many words is not read as one.
      {u"prosentti", ""},
      // Nor a short word of the word file after a known first part.
      {u"korusetin", ""},
      {u"korsetti", ""},
      {u"viini", ""},
      {u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    EXPECT_EQ(LastPart(c.word), c.last_part);
  }
}

TEST_F(CompoundLastPart, WordFileCountsOnlyForFinnishTarget) {
  // With English as the target the open word file is English.
  s.DirectionCode = u"KELVOR_SE";
  fx.StartRun(s);
  EXPECT_EQ(LastPart(u"kahvinkeitin"), "");
  EXPECT_EQ(LastPart(u"kilometri"), "metri");
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

// The data build sorts the index lines by the bytes of headword and ";"
// and writes the word file's long lines sorted beside it; the searches by
// halves over them answer as the indexes built while translating do.
class SortedCompoundData : public ::testing::Test {
 protected:
  void SetUp() override {
    static unsigned loads = 4000000;
    loads += 10;
    s.DictionaryLoad = loads;
    s.DirectionCode = u"KELVOR_ES";
    // In byte order: "-" before ";" before letters, and "š" (0x9A) before
    // "ä" (0xE4), which as characters stand the other way round.
    std::u16string block = u"\n\r\n";
    for (const char16_t* line : {u"kah-kah;1:1", u"kah;1:1", u"kahvi-kuppi;1:1", u"kahvi;1:1",
                                 u"kahvikuppi;1:1", u"kah\u0161\u0161i;1:1", u"kah\u00e4\u00e4;1:1"})
      block += std::u16string(line) + u"\r\n";
    s.FinnishBlocks[u"kah"] = block;
    s.FinnishBlocks[u"kei"] = u"\n\r\nkeitti\u00f6;1:1\r\n";
    s.WordFileOpen = true;
    s.WordFileBytes = "header line\r\nkeitin\r\nsiivil\xe4\r\nkeitin\r\npata\r\n";
    long_lines = "generated\t6\t" + std::to_string(s.WordFileBytes.size()) +
                 "\nheader line\nkeitin\nsiivil\xe4\n";
  }
  State s;
  std::string long_lines;
};

TEST_F(SortedCompoundData, HeadwordSearchByHalvesAnswersAsTheBlock) {
  for (const char16_t* word :
       {u"kah", u"kah-kah", u"kahvi", u"kahvi-kuppi", u"kahvikuppi", u"kah\u0161\u0161i",
        u"kah\u00e4\u00e4", u"kahv", u"kahvik", u"kahvikupp", u"kahx", u"kah\u00f6", u"kah\u0161",
        u"kahvikuppia", u"keitti\u00f6", u"kei", u"kah;1"}) {
    SCOPED_TRACE(ToUtf8(word));
    s.FinnishBlocksSorted = false;
    const bool in_block = IsFinnishHeadword(s, word);
    s.FinnishBlocksSorted = true;
    EXPECT_EQ(IsFinnishHeadword(s, word), in_block);
  }
  s.FinnishBlocksSorted = true;
  EXPECT_TRUE(IsFinnishHeadword(s, u"kah\u0161\u0161i"));
  EXPECT_FALSE(IsFinnishHeadword(s, u"kahv"));
}

TEST_F(SortedCompoundData, WordFileIndexOfTheDataAnswersAsTheWordFile) {
  s.FinnishBlocksSorted = true;
  for (const std::string& index : {std::string(), long_lines}) {
    s.WordFileLongLines = index;
    ++s.DictionaryLoad;  // the splits found are kept per load
    SCOPED_TRACE(index.empty() ? "word file" : "index");
    EXPECT_EQ(ToUtf8(FinnishCompoundLastPart(s, u"kahvinkeitin")), "keitin");
    EXPECT_EQ(ToUtf8(FinnishCompoundLastPart(s, u"kahvinsiivil\u00e4")), "siivil\u00e4");
    EXPECT_EQ(ToUtf8(FinnishCompoundLastPart(s, u"kahvinkeitti")), "");
  }
  // An index written for another word file is not read: its lines are not
  // those of the file open.
  s.WordFileLongLines = "generated\t6\t3\nkeitti\n";
  ++s.DictionaryLoad;
  EXPECT_EQ(ToUtf8(FinnishCompoundLastPart(s, u"kahvinkeitti")), "");
}

}  // namespace
}  // namespace kelvor
