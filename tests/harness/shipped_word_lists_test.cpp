// The word lists of the data folder, checked by what they do: each listed
// word is found by the lookup that reads its list, in the program as built.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tests/support/shipped_morphology.h"
#include "tools/harness/harness_run.h"
#include "wordforms/english/word_form_tables.h"

namespace kelvor {
namespace {

// The blank-separated fields of each line of a data file, comments and
// empty lines left out.
std::vector<std::vector<std::u16string>> ListLines(const std::string& path) {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/" + path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<std::vector<std::u16string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::u16string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) fields.push_back(FromUtf8(word));
    if (!fields.empty()) lines.push_back(fields);
  }
  EXPECT_FALSE(lines.empty()) << path;
  return lines;
}

TEST(ShippedWordLists, UncountableNounsAreReadAsUncountable) {
  for (const auto& line : ListLines("word-forms/uncountable-nouns.txt")) {
    EXPECT_TRUE(IsUncountableNoun(line[0])) << ToUtf8(line[0]);
  }
}

TEST(ShippedWordLists, MassNounsAreReadAsMassNouns) {
  for (const auto& line : ListLines("word-forms/mass-nouns.txt")) {
    EXPECT_TRUE(IsMassNoun(line[0])) << ToUtf8(line[0]);
    EXPECT_FALSE(IsUncountableNoun(line[0])) << ToUtf8(line[0]) << " takes its plural";
  }
  EXPECT_TRUE(IsMassNoun(u"ice cream")) << "a phrase by its last word";
  EXPECT_TRUE(IsMassNoun(u"news")) << "an uncountable noun";
  EXPECT_FALSE(IsMassNoun(u"house"));
}

// "a" or "an", then a word, or with "*" the beginning of every word that
// takes that article.
TEST(ShippedWordLists, ArticleSoundsGiveTheirArticle) {
  for (const auto& line : ListLines("word-forms/article-sounds.txt")) {
    ASSERT_EQ(line.size(), 2u);
    std::u16string word = line[1];
    if (EndsWith(word, u"*")) word.back() = u's';
    EXPECT_EQ(IndefiniteArticleFor(word), line[0]) << ToUtf8(word);
  }
}

// Every word of every line is read as a Finnish postposition by the loaded
// program.
TEST(ShippedWordLists, PostpositionsAreInThePostpositionList) {
  const auto s = NewStateWithShippedMorphology();
  for (const auto& line : ListLines("resource/postpositions.txt")) {
    for (const std::u16string& word : line) {
      EXPECT_TRUE(s->FinnishPostpositions.Has(word)) << ToUtf8(word);
    }
  }
}

// A British spelling is found by the English lookup wherever its American
// spelling is: it is given the American spelling's readings.
TEST(ShippedWordLists, BritishSpellingsAreFoundAsTheAmericanOnes) {
  State s;
  harness::PaneHost host(false);
  s.host = &host;
  harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, "");
  host.set_english_source(true);
  const auto found = [&](const std::u16string& word) {
    harness::TranslateTyped(s, host, word);
    return host.unknown().empty();
  };
  int american_found = 0;
  for (const auto& line : ListLines("core-lexicon/en-british-spellings.txt")) {
    ASSERT_EQ(line.size(), 2u);
    if (!found(line[1])) continue;
    ++american_found;
    EXPECT_TRUE(found(line[0])) << ToUtf8(line[0]);
  }
  EXPECT_GT(american_found, 0);
}

}  // namespace
}  // namespace kelvor
