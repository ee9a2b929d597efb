// English names keep their written stem in Finnish, as a class, with the
// shipped data: every English given name of data/given-names.txt and a
// sample of the English surnames of data/surnames.txt, typed in three
// Finnish cases inside a sentence (the genitive before "kanssa", the
// adessive of "has" and the ablative of "asked"), come back as typed with the case ending after "-i-"
// when the name ends in a consonant ("Brianin", "Rogerille") and alone when
// it ends in a written vowel ("Janen", "Bettylle"). And from the other side:
// Finnish given names and surnames keep the forms the Finnish rows give.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "core/word_list.h"
#include "tests/harness/rules_switched_off_check.h"
#include "tests/harness/typed_marks_check.h"
#include "tests/support/tab_fields.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

// At least this share of the names keeps its written stem in each case.
constexpr double kWrittenStemShare = 0.95;

// The rows of a tab-separated data file whose field `column` is `value`,
// the first field of each; a row with a fourth field "not" (a month's or a
// place's name) is left out.
std::vector<std::u16string> NamesOf(const std::string& file, size_t column, const std::string& value) {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/" + file, std::ios::binary);
  std::vector<std::u16string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = testing::TabFields(line);
    if (fields.size() <= column || fields[column] != value) continue;
    if (fields.size() == 4 && fields[3] == "not") continue;
    const std::u16string name = FromUtf8(fields[0]);
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  return names;
}

// A case: its name and the English frame that calls for it.
struct CaseFrame {
  std::u16string_view name;
  std::u16string_view frame;
};

constexpr CaseFrame kCases[] = {
    {u"genitive", u"We spoke with {N}."},
    {u"adessive", u"I know that {N} has a car."},
    {u"ablative", u"I asked {N}."},
};

bool EndsInVowelLetter(std::u16string_view name) {
  return !name.empty() && std::u16string_view(u"aeiouy").find(Lower(Right(std::u16string(name), 1))[0]) !=
                              std::u16string_view::npos;
}

// Whether the output holds the name on its written stem with a case
// ending: a word (small letters or capitals alike) that opens with the name
// and "-i-" when the name ends in a consonant, or with the name alone when
// it ends in a vowel, and goes on with letters. Which case the frame's
// preposition calls for is not asked here ("Brianiin" keeps the stem as
// "Brianille" does), only that the stem is the name as written.
bool KeepsWrittenStem(std::u16string_view out, std::u16string_view name) {
  const std::u16string stem = Lower(std::u16string(name) + (EndsInVowelLetter(name) ? u"" : u"i"));
  for (std::u16string word : typed_marks::Words(out)) {
    while (!word.empty() && !IsLetter(word.back())) word.pop_back();
    word = Lower(word);
    if (word.size() > stem.size() && StartsWith(word, stem)) return true;
  }
  return false;
}

// Whether the output reads the name as a name at all: a word that opens
// with the name's first two letters ("Briamen", "Rokereen"), not the word
// the name also is ("Armon" for "Grace"), which is a question of which
// words are names and not of their stems.
bool ReadAsName(std::u16string_view out, std::u16string_view name) {
  const std::u16string opening = Left(std::u16string(name), 2);
  return StartsWith(out, opening) || Contains(out, u" " + opening);
}

// At least this share of the names is read as a name in each case, so that
// the share of written stems is taken over most of them.
constexpr double kReadAsNameShare = 0.8;

void ExpectWrittenStems(NewsTranslator& translate, const std::vector<std::u16string>& names,
                        const char* what) {
  ASSERT_FALSE(names.empty()) << what;
  for (const CaseFrame& c : kCases) {
    int kept = 0;
    int as_names = 0;
    std::ostringstream missed;
    for (const std::u16string& name : names) {
      const std::u16string out = translate(ReplaceAll(c.frame, u"{N}", name));
      if (!ReadAsName(out, name)) continue;
      ++as_names;
      if (KeepsWrittenStem(out, name)) {
        ++kept;
      } else {
        missed << "\n  " << ToUtf8(name) << ": " << ToUtf8(out);
      }
    }
    const double read = static_cast<double>(as_names) / static_cast<double>(names.size());
    EXPECT_GE(read, kReadAsNameShare) << what << ", " << ToUtf8(c.name) << ": " << as_names << " of "
                                      << names.size() << " read as names";
    const double share = static_cast<double>(kept) / static_cast<double>(std::max(as_names, 1));
    EXPECT_GE(share, kWrittenStemShare) << what << ", " << ToUtf8(c.name) << ": " << kept << " of "
                                        << as_names << " read as names keep their written stem; missed:"
                                        << missed.str();
  }
}

TEST(EnglishNameStems, EveryEnglishGivenNameKeepsItsWrittenStem) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  ExpectWrittenStems(translate, NamesOf("given-names.txt", 2, "en"), "English given names");
}

TEST(EnglishNameStems, EnglishSurnamesKeepTheirWrittenStem) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  const std::vector<std::u16string> all = NamesOf("surnames.txt", 1, "en");
  // Every fifth surname of the list.
  std::vector<std::u16string> sample;
  for (size_t k = 0; k < all.size(); k += 5) sample.push_back(all[k]);
  ExpectWrittenStems(translate, sample, "English surnames");
}

// Names the dictionary lacks, and names in "-ian" and in a vowel and "-ton".
TEST(EnglishNameStems, NamesTheDictionaryLacksKeepTheirWrittenStem) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  ExpectWrittenStems(translate, {u"Kardashian", u"Zorblax", u"Princeton", u"Middleton", u"Adrian",
                                 u"Quarrington", u"Blenkinsop", u"Featherstonehaugh"},
                     "names the dictionary lacks");
}

// Finnish given names and surnames in English text keep their Finnish forms:
// the output is the same with the rule of English names switched off.
TEST(EnglishNameStems, FinnishNamesKeepTheirFinnishForms) {
  NewsTranslator translate(true);
  ASSERT_TRUE(translate.ready());
  // The Finnish given names that no English list holds ("Irene" and "Kate"
  // are English names too, "Katen" and "Irenen" their forms either way).
  translate(u"Yes.");
  const State& s = translate.state();
  const std::vector<std::u16string> english = NamesOf("given-names.txt", 2, "en");
  std::vector<std::u16string> names;
  for (const std::u16string& name : NamesOf("given-names.txt", 2, "fi")) {
    const std::u16string lower = Lower(name);
    bool listed = InWordList(s.EnglishMaleFirstNames, lower) || InWordList(s.EnglishFemaleFirstNames, lower);
    for (const std::u16string& other : english) listed = listed || other == name;
    if (!listed) names.push_back(name);
  }
  const std::vector<std::u16string> surnames = NamesOf("surnames.txt", 1, "fi");
  for (size_t k = 0; k < surnames.size(); k += 5) names.push_back(surnames[k]);
  ASSERT_GT(names.size(), 500u);
  std::vector<std::u16string> lines;
  for (const std::u16string& name : names) {
    lines.push_back(ReplaceAll(kCases[0].frame, u"{N}", name));
    lines.push_back(ReplaceAll(kCases[1].frame, u"{N}", name));
    lines.push_back(ReplaceAll(u"I gave the book to {N}.", u"{N}", name));
  }
  const int changed = rules_switched_off::LinesChanged(translate, lines, {"BuildFinnishParadigm#90019"});
  EXPECT_EQ(changed, 0) << "of " << lines.size() << " lines";
}

}  // namespace
}  // namespace kelvor
