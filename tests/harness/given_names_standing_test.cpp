// Where a given name stands decides it, as a class: every given name of
// data/given-names.txt (the months and places it marks "not" aside) is typed
// in its own language where a reader takes it as the name: inside a sentence
// as object, subject and after a preposition, first in a sentence before a
// verb of speaking or coming, and in a dialogue tag. The name must come back
// as typed: in English output the name itself, in Finnish output its stem as
// typed, whatever case ending follows ("Tomille"). The names that are also
// words ("Tom", "Grace", "Kerttu", "Sara") are among them; the share that
// comes back must reach the threshold of each group, in each direction. And
// a name is a word only by the reading of the text's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/given_names.h"
#include "tests/harness/given_name_rows.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

// Under the sanitizers, whose runs are slower, every fourth name is typed.
constexpr size_t kNameStride = given_name_rows::kSanitizedRun ? 4 : 1;

// The given names of one language, each once, the ones marked "not" aside.
std::vector<std::u16string> GivenNames(bool english) {
  std::vector<std::u16string> names;
  for (const given_name_rows::Row& row : given_name_rows::Rows()) {
    if (row.english != english || row.mark == "not") continue;
    if (names.empty() || names.back() != row.name) names.push_back(row.name);
  }
  return names;
}

struct Group {
  const char* what;
  std::vector<std::u16string_view> frames;
  // The least share of lines in which the name must come back.
  double threshold;
  // A known fault: where the right share is not reached yet, the share of
  // today, which no change may lower; 0 where the threshold holds.
  double known_floor = 0;
};

void ExpectNamesComeBack(bool english, const std::vector<Group>& groups) {
  NewsTranslator translate(english);
  ASSERT_TRUE(translate.ready());
  const std::vector<std::u16string> names = GivenNames(english);
  ASSERT_GT(names.size(), 600u);
  for (const Group& group : groups) {
    int lines = 0;
    int lost = 0;
    std::string lost_lines;
    for (std::u16string_view frame : group.frames) {
      for (size_t i = 0; i < names.size(); i += kNameStride) {
        const std::u16string input = ReplaceAll(frame, u"{G}", names[i]);
        const std::u16string out = translate(input);
        ++lines;
        if (given_name_rows::NameComesBack(out, names[i], english)) continue;
        ++lost;
        lost_lines += "\n  " + ToUtf8(input) + " gave " + ToUtf8(out);
      }
    }
    const double share = 1.0 - static_cast<double>(lost) / lines;
    const std::string figures = std::string(english ? "English" : "Finnish") + " text, the name " + group.what +
                                ": it comes back in " + std::to_string(share * 100) + " % of " +
                                std::to_string(lines) + " lines";
    if (group.known_floor == 0) {
      EXPECT_GE(share, group.threshold) << figures << "; lost in" << lost_lines;
    } else {
      EXPECT_GE(share, group.known_floor) << figures << ", fewer than today; lost in" << lost_lines;
      EXPECT_LT(share, group.threshold) << figures << ": now right, drop the known floor";
    }
  }
}

TEST(GivenNamesStanding, EnglishNameComesBackWhereItStandsAsTheName) {
  ExpectNamesComeBack(true, {
      {"inside a sentence", {u"Yesterday {G} called me.", u"Then {G} went home."}, 0.98},
      // The name in a Finnish case keeps its written stem ("Brianille",
      // "Mikelle"), so its beginning is the name as typed.
      {"inside a sentence, in a Finnish case",
       {u"I met {G} yesterday.", u"She gave the book to {G}."}, 0.98},
      {"opening a sentence or in a dialogue tag",
       {u"{G} said no.", u"{G} came home.", u"\"No,\" {G} said."}, 0.95},
  });
}

TEST(GivenNamesStanding, FinnishNameComesBackWhereItStandsAsTheName) {
  ExpectNamesComeBack(false, {
      {"inside a sentence",
       {u"Eilen {G} tuli kotiin.", u"Sitten {G} sanoi ei.", u"Kotona oli my\u00f6s {G}."}, 0.98},
      {"opening a sentence or in a dialogue tag",
       {u"{G} sanoi ei.", u"{G} tuli kotiin.", u"\"Ei\", {G} sanoi."}, 0.95},
  });
}

// A given name is a word only by the reading of the text's language: its
// own line's mark, or, for a name with no line of that language, the file of
// other-language words.
TEST(GivenNamesStanding, ANameIsAWordOnlyByTheReadingOfTheTextsLanguage) {
  struct Case {
    std::u16string_view lower;
    bool english;
    bool word;
  };
  constexpr Case kCases[] = {
      {u"kate", false, true},    {u"kate", true, false},   {u"julian", true, true},
      {u"julian", false, false}, {u"robin", false, false}, {u"don", false, false},
      {u"grace", true, true},    {u"paula", true, false},  {u"paula", false, true},
      {u"jo", false, true},      {u"into", true, true},    {u"pam", false, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsGivenNameAlsoWord(c.lower, c.english), c.word)
        << ToUtf8(c.lower) << " in " << (c.english ? "English" : "Finnish") << " text";
    EXPECT_EQ(IsCommonGivenName(c.lower, c.english), !c.word)
        << ToUtf8(c.lower) << " in " << (c.english ? "English" : "Finnish") << " text";
  }
}

}  // namespace
}  // namespace kelvor
