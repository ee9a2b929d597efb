// The English lookup helpers on the dictionary files built into the
// program's folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/lookup.h"
#include "state/state.h"
#include "tests/english/english_sentence.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

class ShippedDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
    ASSERT_TRUE(LoadDictionaries(s).ok());
    s.DirectionCode = u"KELVOR_ES";
    InitWordLists(s);
    ASSERT_TRUE(OpenWordFile(s));
  }
  void Sentence(const std::vector<std::u16string>& words) {
    s.DimensionTokenArrays();
    PutEnglishSentence(s, words);
  }
  State s;
};

TEST_F(ShippedDictionary, InflectedWordsReachTheirDictionaryForms) {
  struct Case {
    const char* word;
    const char* wanted;
    const char* headword;
    int word_class;
  } cases[] = {
      {"walked", ":3", "walk", 3},
      {"running", ":3", "run", 3},
      {"houses", ":1", "house", 1},
      {"walking", ":3", "walk", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Sentence({U(c.word)});
    std::u16string wanted = U(c.wanted);
    StripEnglishInflection(s, wanted, 0, u"");
    EXPECT_EQ(s.FoundFlag, 1);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_FALSE(Trim(s.TargetTokens[1]).empty());
    EXPECT_EQ(s.LookupKey, U(c.headword));
    EXPECT_EQ(s.CurrentClass, c.word_class);
  }
}

TEST_F(ShippedDictionary, WentIsThePastOfGo) {
  Sentence({u"went"});
  int form = 0;
  LemmatiseIrregularVerb(s, form);
  EXPECT_EQ(s.LookupKey, u"go");
  EXPECT_EQ(form, 1);

  // The dictionary holds "went" itself as the past tense of its verb.
  Sentence({u"went"});
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.CurrentClass, 3);
  EXPECT_EQ(s.VerbForm, 1);
}

TEST_F(ShippedDictionary, MultiWordEntriesAreFoundLongestFirst) {
  struct Case {
    std::vector<std::u16string> words;
    const char* headword;
    int source_index;
  } cases[] = {
      {{u"take", u"care", u"of", u"it"}, "take care of", 5},
      {{u"in", u"front", u"of", u"the", u"house"}, "in front of", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    Sentence(c.words);
    EXPECT_EQ(LookUpLongestPhrase(s), Finish::kLeave);
    EXPECT_EQ(s.Headword, U(c.headword));
    EXPECT_EQ(s.SourceIndex, c.source_index);

    Sentence(c.words);
    EXPECT_EQ(PreprocessEnglishWord(s), Finish::kLeave);
    EXPECT_EQ(s.Headword, U(c.headword));
    EXPECT_EQ(s.SourceIndex, c.source_index);
  }
}

}  // namespace
}  // namespace kelvor::testing
