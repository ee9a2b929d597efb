#include "tests/fi_en/fi_en_fixture.h"
#include "fi_en/fi_en_state.h"
#include "tests/support/text_case.h"

namespace kelvor {
namespace {

using testing::CodesOf;
using testing::LiveWords;
using testing::SentenceBuilder;
using testing::TextCase;

class ArticleTest : public testing::FiEnHelperTest {
 protected:
  // The word as the second of a sentence, after a function word, typed in
  // lower case in an inflected form (so neither the headword nor the
  // capital rules decide).
  std::string SlotArticle(std::string_view word, std::string_view codes = "09") {
    SentenceBuilder(s).Source({"ja", "talossa"}).Target({"and", word}).Codes(codes).At(3);
    s.Headword = u"talo";
    std::u16string article = u"unset";
    ChooseArticleForSlot(s, s.TargetIndex, article);
    return ToUtf8(article);
  }

  std::string PhraseArticle(std::string_view phrase, std::string_view token = "talossa") {
    SentenceBuilder(s).Source({"ja", token}).Target({"and", phrase}).Codes("09").At(3);
    s.Headword = u"talo";
    std::u16string article = u"unset";
    ChooseArticleForPhrase(s, s.TargetTokens[3], article);
    EXPECT_EQ(Slot(3), std::string(phrase)) << "the phrase is never changed";
    return ToUtf8(article);
  }
};

TEST_F(ArticleTest, SlotArticleByTheWordsFirstLettersAndExceptions) {
  const TextCase cases[] = {
      {"house", "a"},     {"apple", "an"},        {"university", "a"}, {"union", "a"},
      {"unicorn", "a"},   {"universal", "a"},     {"hour", "an"},      {"honest", "an"},
      {"honorary", "an"}, {"honour guard", "an"}, {"euro", "a"},       {"european", "a"},
      {"cash", ""},       {"Paris", ""},          {"3 cats", ""},      {"", ""},
      {"twenty", ""},     {"the house", ""},      {"as a rule", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotArticle(c.in), c.out) << c.in;
}

// A partitive singular: some of a mass noun takes no article, a count noun
// keeps its "a"; the inessive, which also ends in "a", is no partitive.
TEST_F(ArticleTest, SlotArticleForAPartitive) {
  const struct {
    const char* token;
    const char* headword;
    const char* english;
    const char* article;
  } cases[] = {
      {"maitoa", "maito", "milk", ""},
      {"vettä", "vesi", "water", ""},
      {"taloa", "talo", "house", "a"},
      {"maidossa", "maito", "milk", "a"},
  };
  for (const auto& c : cases) {
    SentenceBuilder(s).Source({"ja", c.token}).Target({"and", c.english}).Codes("09").At(3);
    s.Headword = FromUtf8(c.headword);
    std::u16string article = u"unset";
    ChooseArticleForSlot(s, s.TargetIndex, article);
    EXPECT_EQ(ToUtf8(article), c.article) << c.token;
  }
}

TEST_F(ArticleTest, SlotArticleForPluralsNamesAndCapitalisedSourceWords) {
  SentenceBuilder(s).Source({"ja", "Talot"}).Target({"and", "Houses"}).Codes("09").At(3);
  s.PluralFlag = 1;
  std::u16string article;
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"the") << "a plural takes the article even with a capital";

  EXPECT_EQ(SlotArticle("house", "0905"), "") << "after a modifier";
  s.LastLookupClass = kClassName;
  SentenceBuilder(s).Source({"ja", "talossa"}).Target({"and", "house"}).Codes("09").At(3);
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"the") << "a reading of class 2";
  s.LastLookupClass = 0;

  SentenceBuilder(s).Source({"ja", "Talossa"}).Target({"and", "house"}).Codes("09").At(3);
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"") << "a source word typed with a capital";
}

TEST_F(ArticleTest, DictionaryFormAndPartitiveGetTheDefiniteArticle) {
  SentenceBuilder(s).Source({"ja", "talo"}).Target({"and", "house"}).Codes("09").At(3);
  s.Headword = u"talo";
  std::u16string article;
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"the");

  SentenceBuilder(s).Source({"ja", "taloa"}).Target({"and", "house"}).Codes("09").At(3);
  s.Headword = u"talo";
  s.TypedWord = u"talota";
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"the");
}

TEST_F(ArticleTest, AfterBeEveryLaterWordGetsAOrAnUntilTheNextSentence) {
  EXPECT_EQ(SlotArticle("teacher", "0995"), "a");
  EXPECT_EQ(FiEn(s).NameAfterBeFlag, 1);
  // A later word in the same sentence that would otherwise take "" (its
  // typed form is its headword, which would give "the").
  SentenceBuilder keep(s);
  FiEn(s).NameAfterBeFlag = 1;
  keep.Source({"ja", "omena"}).Target({"and", "apple"}).Codes("09").At(3);
  s.Headword = u"omena";
  std::u16string article;
  ChooseArticleForSlot(s, 3, article);
  EXPECT_EQ(article, u"an");

  s.ResetSentenceHead();
  EXPECT_EQ(FiEn(s).NameAfterBeFlag, 0) << "a new sentence starts without it";
}

TEST_F(ArticleTest, CoordinationLookAheadThatFindsNothingLeavesNoTrace) {
  SentenceBuilder(s).Source({"kissa", "ja", "xyzzy"}).Target({"cat"}).Codes("").At(1);
  s.Headword = u"kissa";
  s.TypedWord = u"kissoja";
  s.LookupKey = u"kissoja";
  s.FoundFlag = 1;
  s.CurrentClass = kClassNoun;
  s.LastLookupClass = kClassNoun;
  std::u16string article;
  ChooseArticleForSlot(s, 1, article);
  EXPECT_EQ(article, u"a");
  EXPECT_EQ(LiveWords(s), "cat");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.SourceIndex, 1);
  EXPECT_EQ(s.LookupKey, u"kissoja");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.Headword, u"kissa");
  EXPECT_EQ(s.LastLookupClass, kClassNoun);
}

TEST_F(ArticleTest, CoordinatedNounIsJoinedAndConsumed) {
  s.UserDatabaseText() = u"\r\nkoira{1}dog\r\n";
  SentenceBuilder(s).Source({"kissa", "ja", "koira", "juoksee"}).Target({"cat"}).Codes("").At(1);
  s.Headword = u"kissa";
  s.TypedWord = u"kissat";
  std::u16string article;
  ChooseArticleForSlot(s, 1, article);
  EXPECT_EQ(article, u"the");
  EXPECT_EQ(Slot(1), "cat and dog");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.SourceIndex, 5);
}

TEST_F(ArticleTest, RejectedCoordinationCandidateLeavesNoTrace) {
  s.UserDatabaseText() = u"\r\njuosta{3}run\r\n";
  SentenceBuilder(s).Source({"kissa", "tai", "juosta"}).Target({"cat"}).Codes("").At(1);
  s.Headword = u"kissa";
  s.TypedWord = u"kissat";
  s.LookupKey = u"kissat";
  s.CurrentClass = kClassNoun;
  s.LastLookupClass = kClassNoun;
  s.FoundFlag = 1;
  std::u16string article;
  ChooseArticleForSlot(s, 1, article);
  EXPECT_EQ(LiveWords(s), "cat");
  EXPECT_EQ(Slot(2), " ") << "the separator slot the candidate used is put back";
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.SourceIndex, 1);
  EXPECT_EQ(s.CurrentClass, kClassNoun);
  EXPECT_EQ(s.LastLookupClass, kClassNoun);
  EXPECT_EQ(s.Headword, u"kissa");
  EXPECT_EQ(s.LookupKey, u"kissat");
  EXPECT_EQ(s.FoundFlag, 1);
}

TEST_F(ArticleTest, PhraseArticleAtFirstMentionOnlyUntilTheNextTranslation) {
  EXPECT_EQ(PhraseArticle("house"), "a");
  EXPECT_EQ(PhraseArticle("house"), "") << "already introduced";
  EXPECT_EQ(PhraseArticle("apple"), "an");
  EXPECT_EQ(FiEn(s).IntroducedNouns, u"*house*apple*");
  FiEn(s).IntroducedNouns = u"*";  // a new translation
  EXPECT_EQ(PhraseArticle("house"), "a");
}

TEST_F(ArticleTest, PhraseArticleCases) {
  const TextCase cases[] = {
      {"hour", "an"},
      {"university", "a"},
      {"two", ""},
      {"some", ""},
      {"one", ""},
      {"quickly", ""},
      {"the house", ""},
      {"these cars", ""},
      {"in house", ""},
      {"five cars", ""},
      {"cat and dog", "the"},
      {"House", " "},
      {"3 cars", " "},
  };
  for (const auto& c : cases) EXPECT_EQ(PhraseArticle(c.in), c.out) << c.in;
  EXPECT_EQ(PhraseArticle("car", "Auto"), " ") << "capitalised source token";
  EXPECT_EQ(PhraseArticle("country", "maata"), "the") << "partitive source token";
  SentenceBuilder(s).Source({"ja", "talossa"}).Target({"and", "car"}).Codes("09").At(3);
  s.PreviousPluralFlag = 1;
  std::u16string article;
  ChooseArticleForPhrase(s, s.TargetTokens[3], article);
  EXPECT_EQ(article, u"the");
}

TEST_F(ArticleTest, AOrAnGoesByTheFirstSound) {
  // A vowel letter read as "you", and a silent h.
  const TextCase cases[] = {
      {"unit", "a"},        {"user", "a"},    {"european", "a"},  {"one-way street", "a"},
      {"useful tool", "a"}, {"honour", "an"}, {"heir", "an"},     {"hour", "an"},
      {"honest man", "an"}, {"uncle", "an"},  {"umbrella", "an"}, {"hotel", "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlotArticle(c.in), c.out) << c.in;
    EXPECT_EQ(SlotArticle(c.in, "0995"), c.out) << c.in << " after be";
    FiEn(s).IntroducedNouns = u"*";
    EXPECT_EQ(PhraseArticle(c.in), c.out) << c.in << " as a phrase";
    FiEn(s).NameAfterBeFlag = 0;
  }
  // After a modifier the phrase article is "an" only before a vowel sound.
  SentenceBuilder(s).Source({"iso", "yksikkö"}).Target({"big", "unit"}).Codes("05").At(3);
  std::u16string article;
  ChooseArticleForPhrase(s, s.TargetTokens[3], article);
  EXPECT_NE(article, u"an");
}

TEST_F(ArticleTest, StripLeadingArticleRemovesOnlyTheLeadingArticles) {
  const TextCase cases[] = {
      {"the big house", "big house"},
      {"a pizza oven", "pizza oven"},
      {"a the house", "house"},
      {"The House", "House"},
      {"An apple", "apple"},
      {"a gas station", "gas station"},
      {"house", "house"},
      {"big house", "big house"},
      {"the", "the"},
      {"another day", "another day"},
  };
  for (const auto& c : cases) {
    SentenceBuilder(s).Target({c.in}).At(1);
    StripLeadingArticle(s, 1);
    EXPECT_EQ(Slot(1), c.out) << c.in;
  }
  StripLeadingArticle(s, 0);
  StripLeadingArticle(s, 5000);  // outside the slots: nothing happens
}

}  // namespace
}  // namespace kelvor
