// The word-form builders against real English: every form of a few hundred
// verbs and the plurals of a few hundred nouns (tests/english/data/), with the
// irregular-verb list of the shipped resource file.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/data_files.h"
#include "tests/english/word_form_fixture.h"
#include "wordforms/english/word_form_tables.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

// The tab-separated rows of a test data file, without comments.
std::vector<std::vector<std::string>> ReadRows(const std::string& name) {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/english/data/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream fields_in(line);
    for (std::string field; std::getline(fields_in, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

class EnglishWordFormsTable : public testing::WordFormTest {
 protected:
  void SetUp() override {
    WordFormTest::SetUp();
    SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
    InitWordLists(s);
    ASSERT_TRUE(Contains(s.IrregularVerbList, u"*freeze#froze,frozen%"));
  }
  // The verb alone in a sentence whose Finnish word is a third person.
  std::u16string Third(const std::string& verb) {
    SentenceBuilder(s).Source({"menee"}).Target({verb}).At(1);
    s.CurrentClass = s.LastLookupClass = kClassVerb;
    s.Headword = u"mennä";
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return s.slot(0);
  }
  std::u16string Ing(const std::string& verb) {
    SentenceBuilder(s).Source({"sana"}).Target({verb}).At(1);
    s.CurrentClass = kClassVerb;
    s.IngFormFlag = 1;
    MakeIngForm(s);
    return s.slot(0);
  }
  std::u16string Conjugated(const std::string& verb, int verb_form) {
    SentenceBuilder(s).Source({"sana"}).Target({verb}).At(1);
    s.CurrentClass = kClassVerb;
    s.VerbForm = verb_form;
    ConjugateEnglishVerb(s);
    return s.slot(0);
  }
  std::u16string Plural(const std::string& noun) {
    SentenceBuilder(s).Source({"sanat"}).Target({noun}).At(1);
    s.CurrentClass = s.LastLookupClass = kClassNoun;
    s.Headword = u"sana";
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return s.slot(0);
  }
};

TEST_F(EnglishWordFormsTable, VerbsTakeTheirEnglishForms) {
  const auto rows = ReadRows("english-verb-forms.tsv");
  EXPECT_GE(rows.size(), 300u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u) << row[0];
    const std::string& base = row[0];
    EXPECT_EQ(Third(base), U(row[1])) << base << ": third person";
    EXPECT_EQ(Ing(base), U(row[2])) << base << ": -ing";
    EXPECT_EQ(Conjugated(base, 1), U(row[3])) << base << ": past";
    EXPECT_EQ(Conjugated(base, 2), U(row[4])) << base << ": participle";
    EXPECT_EQ(Conjugated(base, 3), U(row[4])) << base << ": passive participle";
  }
}

TEST_F(EnglishWordFormsTable, NounsTakeTheirEnglishPlurals) {
  const auto rows = ReadRows("english-noun-plurals.tsv");
  EXPECT_GE(rows.size(), 300u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u) << row[0];
    EXPECT_EQ(Plural(row[0]), U(row[1])) << row[0];
  }
}

TEST_F(EnglishWordFormsTable, PhrasalVerbsTakeTheEndingOnTheVerb) {
  const testing::TextCase cases[] = {
      {"carry out", "carries out"}, {"find out", "finds out"},  {"quiz about", "quizzes about"},
      {"give up", "gives up"},      {"buzz off", "buzzes off"}, {"look after", "looks after"},
  };
  for (const auto& c : cases) EXPECT_EQ(Third(c.in), U(c.out)) << c.in;
  EXPECT_EQ(Ing("panic over"), u"panicking over");
  EXPECT_EQ(Conjugated("carry out", 1), u"carried out");
  EXPECT_EQ(Conjugated("program in", 2), u"programmed in");
}

TEST_F(EnglishWordFormsTable, WordsThatAreNoVerbsOrAlreadyPastTakeNoEnding) {
  // A rule may hand the builders "not", a pronoun or a conjunction, or a
  // past form the dictionary gave: notted, himmed, associateding, tooking.
  for (const char* word : {"not", "him", "and", "toward", "audible", "available"}) {
    EXPECT_EQ(Ing(word), U(word)) << word;
    EXPECT_EQ(Conjugated(word, 1), U(word)) << word;
  }
  // Verbs in "-able" take their endings.
  EXPECT_EQ(Conjugated("enable", 1), u"enabled");
  // An irregular past form or participle that is no base form of the
  // irregular verbs (stucking, foughting); a base form there takes -ing.
  EXPECT_EQ(Ing("stuck"), u"stuck");
  EXPECT_EQ(Ing("fought"), u"fought");
  EXPECT_EQ(Ing("stick"), u"sticking");
  const testing::TextCase already_past[] = {
      {"associated", "associated"}, {"took", "took"}, {"published", "published"},
      {"claimed", "claimed"},       {"said", "said"},
  };
  for (const auto& c : already_past) {
    EXPECT_EQ(Ing(c.in), U(c.out)) << c.in;
    EXPECT_EQ(Conjugated(c.in, 1), U(c.out)) << c.in;
  }
  EXPECT_EQ(Conjugated("revealed", 1), u"revealed");
  // Verbs that end like those words still take their endings.
  EXPECT_EQ(Ing("note"), u"noting");
  EXPECT_EQ(Ing("need"), u"needing");
  EXPECT_EQ(Ing("sing"), u"singing");
  EXPECT_EQ(Conjugated("sing", 1), u"sang");
}

TEST_F(EnglishWordFormsTable, PluralOfTheLastWordOfACompound) {
  const testing::TextCase cases[] = {
      {"potato crisis", "potato crises"}, {"sports news", "sports news"},
      {"legal advice", "legal advice"},   {"wild goose", "wild geese"},
      {"bread loaf", "bread loaves"},
  };
  for (const auto& c : cases) EXPECT_EQ(Plural(c.in), U(c.out)) << c.in;
}

TEST_F(EnglishWordFormsTable, MonthAndSeasonNamesAreWholeEntries) {
  // Words inside a month or season name (ring in spring, arch in march,
  // ember in december) are nouns like any other.
  const testing::TextCase cases[] = {
      {"ring", "rings"},    {"arch", "arches"}, {"ember", "embers"},
      {"spring", "spring"}, {"march", "march"},
  };
  for (const auto& c : cases) EXPECT_EQ(Plural(c.in), U(c.out)) << c.in;
  EXPECT_TRUE(InWordList(Lower(s.MonthWords), u"december"));
}

TEST(IndefiniteArticle, ByTheSoundOfTheFirstWord) {
  const testing::TextCase cases[] = {
      {"unit", "a"},       {"European", "a"},  {"user", "a"},        {"one", "a"},
      {"university", "a"}, {"euro", "a"},      {"useful tool", "a"}, {"one-off", "a"},
      {"honour", "an"},    {"hour", "an"},     {"heir", "an"},       {"honest man", "an"},
      {"apple", "an"},     {"umbrella", "an"}, {"uncle", "an"},      {"unimportant", "an"},
      {"onion", "an"},     {"house", "a"},     {"car", "a"},         {"Hour", "an"},
      {"egg", "an"},       {"island", "an"},
  };
  for (const auto& c : cases) EXPECT_EQ(IndefiniteArticleFor(U(c.in)), U(c.out)) << c.in;
  EXPECT_EQ(IndefiniteArticleFor(u""), u"");
}

}  // namespace
}  // namespace kelvor
