#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "tests/english/english_lookup_fixture.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

using PreprocessTest = EnglishLookupTest;

TEST_F(PreprocessTest, OnlyEvAndEvsTypedInCapitalsAreTheElectricCar) {
  struct Case {
    const char* typed;
    bool car;
    int plural;
  } cases[] = {
      {"EV", true, 0},   {"EVs", true, 1}, {"EVENT", false, 0},
      {"EVS", false, 0}, {"Ev", false, 0}, {"ev", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Sentence({U(c.typed), u"charges"}, 1);
    EXPECT_EQ(PreprocessEnglishWord(s), Finish::kGoOn);
    EXPECT_EQ(s.FoundFlag, c.car ? 1 : 0);
    EXPECT_EQ(s.TargetIndex, c.car ? 1 : 0);
    EXPECT_EQ(s.TargetTokens[1], c.car ? u"sähköauto" : u"");
    EXPECT_EQ(s.PluralFlag, c.plural);
  }
}

TEST_F(PreprocessTest, APhraseFromTheCurrentWordReplacesItsWords) {
  struct Case {
    std::vector<std::u16string> words;
    const char* slot;
    int source_index;
    int plural;
  } cases[] = {
      {{u"red", u"car", u"stops"}, "punainen auto", 3, 0},
      // The article is read together with the word after it.
      {{u"take", u"the", u"lead"}, "ottaa johto", 5, 0},
      {{u"Take", u"a", u"lead"}, "ottaa johto", 5, 0},
      // A possessive ending is no part of the key.
      {{u"new", u"year's", u"eve"}, "uusivuosi", 3, 0},
      // "men" is read as "man", and the phrase is plural.
      {{u"business", u"men", u"came"}, "liikemies", 3, 1},
      // A plural stem.
      {{u"red", u"cars"}, "punainen auto", 3, 1},
      // A word of one letter.
      {{u"a", u"lot"}, "paljon", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Sentence(c.words, 1);
    EXPECT_EQ(PreprocessEnglishWord(s), Finish::kLeave);
    EXPECT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.TargetTokens[1], U(c.slot));
    EXPECT_EQ(s.TargetTokens[2], u"");
    EXPECT_EQ(s.SourceIndex, c.source_index);
    EXPECT_EQ(s.PluralFlag, c.plural);
  }
}

TEST_F(PreprocessTest, CostFromIsReadAsCostOf) {
  Sentence({u"cost", u"from", u"it"}, 1);
  EXPECT_EQ(PreprocessEnglishWord(s), Finish::kLeave);
  EXPECT_EQ(s.SourceTokens[3], u"of");
  EXPECT_EQ(s.TargetTokens[1], u"kustannus");
  EXPECT_EQ(s.SourceIndex, 3);
}

TEST_F(PreprocessTest, NoPhraseFoundLeavesNoTrace) {
  struct Case {
    std::vector<std::u16string> words;
    std::vector<std::u16string> separators;
  } cases[] = {
      // Punctuation after the word.
      {{u"red", u"car"}, {u", "}},
      // Punctuation inside the phrase, after an article.
      {{u"take", u"the", u"lead"}, {u" ", u", "}},
      // "business man" is no entry of this dictionary in the plural.
      {{u"sales", u"men", u"came"}, {}},
      {{u"red", u"house"}, {}},
      // The last word of the sentence.
      {{u"red"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.words[0] + u" " + c.words.back()));
    Sentence(c.words, 1, c.separators);
    s.CurrentClass = 7;
    s.Headword = u"before";
    EXPECT_EQ(PreprocessEnglishWord(s), Finish::kGoOn);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 0);
    EXPECT_EQ(s.SourceIndex, 1);
    EXPECT_EQ(s.TargetTokens[1], u"");
    EXPECT_EQ(s.GenitiveFlags[1], 0);
    EXPECT_EQ(s.PluralFlag, 0);
    EXPECT_EQ(s.CurrentClass, 7);
    EXPECT_EQ(s.Headword, u"before");
    EXPECT_EQ(s.LookupKey, Lower(c.words[0]));
    for (size_t i = 1; i < c.separators.size(); ++i) {
      EXPECT_EQ(s.SourceTokens[2 * i + 2], c.separators[i]);
    }
  }
}

TEST_F(PreprocessTest, AWordAbsorbedAfterAnArticleIsEmptied) {
  Sentence({u"in", u"the", u"house", u"red"}, 3);
  s.TargetTokens[1] = u"in";
  s.TargetTokens[3] = u"talo";
  s.TargetIndex = 4;
  s.CodeString = u"9001";
  EXPECT_EQ(PreprocessEnglishWord(s), Finish::kGoOn);
  EXPECT_EQ(s.CodeString, u"8801");
  EXPECT_EQ(s.TargetTokens[1], u"");
  EXPECT_EQ(s.TargetTokens[3], u"talo");

  // Not after a capitalised article.
  Sentence({u"in", u"The", u"house", u"red"}, 3);
  s.TargetTokens[1] = u"in";
  s.TargetIndex = 4;
  s.CodeString = u"9001";
  EXPECT_EQ(PreprocessEnglishWord(s), Finish::kGoOn);
  EXPECT_EQ(s.CodeString, u"9001");
  EXPECT_EQ(s.TargetTokens[1], u"in");
}

// The apostrophe (a closing quote: the splitter has written a plural
// possessive as "xx") leaves the word for the separator, before the
// punctuation there.
TEST_F(PreprocessTest, AnApostropheClosingAWordKeepsThePunctuationAfterIt) {
  Sentence({u"red", u"cars'"}, 1, {u" ", u"!"});
  EXPECT_EQ(PreprocessEnglishWord(s), Finish::kLeave);
  EXPECT_EQ(s.SourceTokens[3], u"cars");
  EXPECT_EQ(s.SourceTokens[4], u"'!");
  EXPECT_EQ(s.TargetTokens[1], u"punainen auto");
}

}  // namespace
}  // namespace kelvor::testing
