// Every entry of the shipped suffix tables, checked by what it does: a real
// word that ends in the entry's ending (tests/finnish/data/
// suffix_table_samples.tsv, confirmed with voikko) is turned by the entry
// into its lemma, and the base-form finder of the entry's table finds that
// lemma in a dictionary that holds the samples' lemmas. And the tables keep
// the entries in the order of the data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

struct Sample {
  int section = 0;
  std::u16string ending, replacement, word, lemma, translation;
  // Sections 9 to 18 hold the noun tables of types 1 to 10, 19 to 24 the
  // verb tables of types 1 to 6.
  bool verb() const { return section >= 19; }
  int type() const { return verb() ? section - 18 : section - 8; }
};

std::vector<Sample> ReadSamples() {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/finnish/data/suffix_table_samples.tsv");
  std::vector<Sample> samples;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string section, ending, replacement, word, lemma;
    std::getline(fields, section, '\t');
    std::getline(fields, ending, '\t');
    std::getline(fields, replacement, '\t');
    std::getline(fields, word, '\t');
    std::getline(fields, lemma, '\t');
    Sample s{std::stoi(section), FromUtf8(ending), FromUtf8(replacement), FromUtf8(word),
             FromUtf8(lemma)};
    // One made-up translation a lemma, so that the finder's answer names
    // the lemma it found.
    const auto same = std::find_if(samples.begin(), samples.end(),
                                   [&](const Sample& o) { return o.lemma == s.lemma; });
    if (same != samples.end()) {
      s.translation = same->translation;
    } else {
      s.translation = u"quib";
      for (size_t n = samples.size(), k = 0; k < 3; ++k, n /= 26) {
        s.translation += static_cast<char16_t>(u'a' + n % 26);
      }
    }
    samples.push_back(s);
  }
  return samples;
}

// The lines of a morphology data file after its title line, its end marker
// (which the loader keeps) included.
std::vector<std::u16string> DataLines(int section) {
  char name[32];
  std::snprintf(name, sizeof name, "/data/morphology/section-%02d.txt", section);
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + name);
  std::vector<std::u16string> lines;
  std::string line;
  std::getline(in, line);  // title
  while (std::getline(in, line)) {
    lines.push_back(FromUtf8(line));
    if (line.rfind("***", 0) == 0) break;
  }
  return lines;
}

class SuffixTableRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shipped_ = NewStateWithShippedMorphology().release();
    samples_ = new std::vector<Sample>(ReadSamples());
  }
  static void TearDownTestSuite() {
    delete shipped_;
    delete samples_;
  }

  void SetUp() override {
    for (const Sample& e : *samples_) {
      if (added_.insert(e.lemma).second) {
        fx_.AddFinnish(e.lemma, {{e.translation, e.verb() ? 3 : 1}});
      }
    }
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    s_.NounSuffixTables = shipped_->NounSuffixTables;
    s_.VerbSuffixTables = shipped_->VerbSuffixTables;
  }

  // The word second in its sentence, nothing translated for it yet.
  void Word(const std::u16string& word) {
    testing::SentenceBuilder(s_).Source({"Se", ToUtf8(word)}).Target({"it"}).Codes("29");
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.FoundFlag = 0;
    s_.LookupKey = word;
  }

  static State* shipped_;
  static std::vector<Sample>* samples_;
  LexiconFixture fx_;
  std::set<std::u16string> added_;
  State s_;
};

State* SuffixTableRows::shipped_ = nullptr;
std::vector<Sample>* SuffixTableRows::samples_ = nullptr;

TEST_F(SuffixTableRows, EachEntryTurnsItsSampleIntoTheLemma) {
  ASSERT_GT(samples_->size(), 500u);
  for (const Sample& e : *samples_) {
    SCOPED_TRACE(ToUtf8(NumberText(e.section) + u" /" + e.ending + u"#" + e.replacement + u": " +
                        e.word + u" -> " + e.lemma));
    const std::u16string& table = e.verb() ? shipped_->VerbSuffixTables[e.type()]
                                           : shipped_->NounSuffixTables[e.type()];
    EXPECT_TRUE(Contains(table + u"/", u"/" + e.ending + u"#" + e.replacement + u"/"));
    ASSERT_TRUE(EndsWith(e.word, e.ending));
    EXPECT_EQ(e.word.substr(0, e.word.size() - e.ending.size()) + e.replacement, e.lemma);
    Word(e.word);
    if (e.verb()) {
      FindVerbBaseForm(s_, e.type(), 0, u"");
    } else {
      FindNounBaseForm(s_, e.type(), 0, u"");
    }
    EXPECT_GT(s_.FoundFlag, 0);
    EXPECT_NE(s_.slotAt(3).find(e.translation), std::u16string::npos) << ToUtf8(s_.slotAt(3));
  }
}

// The entries built into the program stand in front of the loaded ones.
TEST_F(SuffixTableRows, TablesKeepTheOrderOfTheDataFiles) {
  for (int section = 9; section <= 24; ++section) {
    SCOPED_TRACE(section);
    const bool verb = section >= 19;
    const size_t type = static_cast<size_t>(verb ? section - 18 : section - 8);
    const std::u16string& loaded =
        verb ? shipped_->VerbSuffixTables[type] : shipped_->NounSuffixTables[type];
    std::u16string file;
    for (const std::u16string& line : DataLines(section)) file += line;
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(EndsWith(loaded, file)) << ToUtf8(Right(loaded, 80)) << " | "
                                        << ToUtf8(Right(file, 80));
  }
}

}  // namespace
}  // namespace kelvor
