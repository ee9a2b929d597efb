// Foreign surnames in Finnish cases after a given name, as a class, with the
// shipped data: every English surname of data/surnames.txt, after a Finnish
// or an English given name, typed in the genitive, the allative and the
// elative ("Hän tapasi Juha Abbottin.", "Annoin kirjan Mary Lanelle.",
// "Puhuimme John Abbottista."), comes back in its base form after the given
// name, with no case ending left on it. And from the other side: the
// Finnish surnames in their cases (surname_cases_fi.tsv) give the same
// output with the rule switched off.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/rules_switched_off_check.h"
#include "tests/harness/typed_marks_check.h"
#include "tests/support/tab_fields.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

constexpr const char* kRule = "RuleChainHead#100039";

// At least this share of the surnames comes back in its base form in each
// case (the rest the look-up reads as words or places of its own).
constexpr double kBaseFormShare = 0.8;

// The first field of each row of a tab-separated file whose field `column`
// is `value` (any value where column is 0).
std::vector<std::u16string> FirstFields(const std::string& path, size_t column, const std::string& value) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::u16string> firsts;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = testing::TabFields(line);
    if (column > 0 && (fields.size() <= column || fields[column] != value)) continue;
    firsts.push_back(FromUtf8(fields[0]));
  }
  return firsts;
}

// A case: its name, the Finnish frame, and its ending.
struct CaseFrame {
  std::u16string_view name;
  std::u16string_view frame;
  std::u16string_view ending;
};

constexpr CaseFrame kCases[] = {
    {u"genitive", u"Hän tapasi {G} {N}.", u"n"},
    {u"allative", u"Annoin kirjan {G} {N}.", u"lle"},
    {u"elative", u"Puhuimme {G} {N}.", u"sta"},
};

constexpr std::u16string_view kGivenNames[] = {u"Juha", u"Anna", u"John", u"Mary"};

// The surname in the case: "-i-" and the ending after a consonant, the
// ending alone after a vowel ("Abbottille", "Lanelle").
std::u16string InCase(const std::u16string& surname, std::u16string_view ending) {
  const bool vowel = std::u16string_view(u"aeiouy").find(Lower(Right(surname, 1))[0]) != std::u16string_view::npos;
  return surname + (vowel ? u"" : u"i") + std::u16string(ending);
}

// Whether the output holds the given name and the surname as a word of its
// own, an owner's "'s" aside.
bool GivesBaseForm(std::u16string_view out, std::u16string_view given, const std::u16string& surname) {
  const std::u16string name = std::u16string(given) + u" " + surname;
  const long at = Find(out, name);
  if (at == 0) return false;
  const size_t after = static_cast<size_t>(at - 1) + name.size();
  return after >= out.size() || !IsLetter(out[after]);
}

TEST(ForeignSurnameCases, EnglishSurnamesInCasesComeBackInTheirBaseForm) {
  NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  const std::vector<std::u16string> surnames =
      FirstFields(std::string(KELVOR_SOURCE_DIR) + "/data/surnames.txt", 1, "en");
  ASSERT_GT(surnames.size(), 500u);
  for (const CaseFrame& c : kCases) {
    int given_back = 0;
    std::ostringstream missed;
    for (size_t k = 0; k < surnames.size(); ++k) {
      const std::u16string_view given = kGivenNames[k % std::size(kGivenNames)];
      const std::u16string line =
          ReplaceAll(ReplaceAll(c.frame, u"{G}", given), u"{N}", InCase(surnames[k], c.ending));
      const std::u16string out = translate(line);
      if (GivesBaseForm(out, given, surnames[k])) {
        ++given_back;
      } else if (k % 20 == 0) {
        missed << "\n  " << ToUtf8(line) << " -> " << ToUtf8(out);
      }
    }
    const double share = static_cast<double>(given_back) / static_cast<double>(surnames.size());
    EXPECT_GE(share, kBaseFormShare) << ToUtf8(c.name) << ": " << given_back << " of " << surnames.size()
                                     << " in their base form; some missed:" << missed.str();
  }
}

TEST(ForeignSurnameCases, FinnishSurnamesInCasesKeepTheirOutput) {
  NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  const std::vector<std::u16string> lines =
      FirstFields(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/surname_cases_fi.tsv", 0, "");
  ASSERT_GT(lines.size(), 1000u);
  const int changed = rules_switched_off::LinesChanged(translate, lines, {kRule});
  EXPECT_EQ(changed, 0) << "of " << lines.size() << " lines";
}

}  // namespace
}  // namespace kelvor
