// The rows of the adposition classifier, one case a row: the Finnish word
// and its translation after a genitive noun ("talon" + postposition), the
// row that must fire, and the English preposition the slot must read
// afterwards, with the adposition class. A row with a wrong literal, or one
// that reads the wrong word, fails its case.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

struct RowCase {
  int rule;
  std::string_view word;     // the Finnish word (source, token and typed word)
  std::string_view slot;     // its translation in the current slot
  std::string_view becomes;  // the slot afterwards
  // The word before: a genitive noun ("house", marked and flagged); false: a
  // plain noun.
  bool after_genitive = true;
  std::string_view pending = "";
  std::string_view previous_pending = "";
  // A mark (a comma) follows the word instead of a blank.
  bool before_mark = false;
  int previous_plural = 0;
  std::string_view headword = "";
};

class AdpositionRowsTest : public testing::FiEnHelperTest {
 protected:
  void Check(const RowCase& r) {
    const std::string what = "row " + std::to_string(r.rule) + ": '" + std::string(r.slot) + "'";
    const std::string words_out = "house|" + std::string(r.becomes);
    testing::TailCase c = {{.what = what,
                            .source = {"talon", r.word, "nyt"},
                            .target = {"house", r.slot},
                            .codes = "01",
                            .at = 3,
                            .previous_pending = r.previous_pending,
                            .cls = 9,
                            .previous_plural = r.previous_plural,
                            .words_out = words_out},
                           {.pending = r.pending, .headword = r.headword},
                           81};
    if (r.after_genitive) {
      c.sentence.marks = {{1, "g1"}};
      c.sentence.genitives = {1};
    }
    testing::BuildTailCase(s, c);
    if (r.before_mark) s.setTokenAt(4, u", ");
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) {
      if (std::string_view(f.procedure) == "ClassifyAdposition") fired.push_back(f.rule);
    };
    ClassifyAdposition(s);
    s.RuleTrace = nullptr;
    EXPECT_NE(std::find(fired.begin(), fired.end(), r.rule), fired.end()) << what;
    testing::ExpectCaseFields(s, c.sentence);
    EXPECT_EQ(s.CurrentClass, 81) << what;
  }
};

TEST_F(AdpositionRowsTest, FirstList) {
  const RowCase rows[] = {
      {4, "poikki", "broke", "across"},
      {6, "ansiosta", "earnings", "thanks to"},
      {8, "muistoksi", "souvenir", "in memory of", true, "", "", false, 0, "muistoksi"},
      {9, "liittyen", "connecting", "in connection with"},
      {11, "edessä", "at the front", "in front of"},
      {12, "partaalle", "to the brink", "to the brink of"},
      {13, "alun", "after the start", "after the start of"},
      {14, "läheisyydessä", "in the vicinity", "in the vicinity of"},
      {15, "partaalla", "on the brink", "on the brink of"},
      {19, "lähtein", "starting", "as from"},
      {21, "alkuun", "to the beginning", "to the beginning of"},
      {22, "seurauksena", "as the result", "as a result of"},
      {25, "päälle", "onto", "on top of"},
      {32, "liittyen", "connected", "associated"},
      {33, "sisään", "to inside", "inside"},
      {34, "osallistumasta", "participating", "from participating in", true, "from"},
      {35, "pelossa", "in fear", "in fear of"},
      {36, "suhteeseen", "to the relationship", "in relation to"},
      {37, "puolella", "on the side", "on the side of"},
      {44, "syyllinen", "guilty", "guilty party of", true, "", "", true},
      {48, "edelle", "ahead", "ahead of"},
      {49, "parissa", "with", "with regard to", true, "", "", true},
      {51, "keskelle", "to the middle", "to the middle of"},
      {52, "hallinnassa", "under control", "under control of"},
      {54, "reunalla", "on the edge", "on the edge of"},
      {55, "täynnä", "full", "full of", true, "", "", false, 1},
      {57, "välejä", "intervals", "relations with"},
      {58, "edustajalla", "representative", "in front of", true, "on"},
      {60, "mukaan", "along with", "according to"},
      {62, "perällä", "at the back", "from the rear of"},
      {64, "muistoksi", "memory", "in memory of", true, "to"},
      {65, "turvaamiseksi", "to be safe", "for the safety of"},
      {66, "mielestä", "into consideration", "in the opinion of"},
      {68, "huipulla", "at the top", "at the top of"},
      {69, "väliä", "any meaning", "gap of"},
      {70, "puutteen", "deficiency", "due to the deficiency of"},
      {75, "päällä", "is", "on"},
      {78, "myötäileväksi", "to be favourable", "in favour of"},
  };
  for (const auto& r : rows) Check(r);
}

TEST_F(AdpositionRowsTest, SecondList) {
  const RowCase rows[] = {
      {101, "tilalle", "to the place", "in place of"},
      {103, "jäänteistä", "from the marks", "from the remains of"},
      {106, "loppuun", "until the end", "until the end of"},
      {107, "voimalla", "with the power", "with the power of"},
      {109, "ulottuvilla", "within reach", "within reach of"},
      {114, "parista", "paris", "in"},
      {117, "kohteena", "as target", "target of"},
      {119, "alusta", "after the beginning", "since the beginning of"},
      {125, "suhteen", "concerning", "in relation to"},
      {127, "lähellä", "in the near", "near"},
      {130, "johdosta", "from the leadership", "as a result of"},
      {131, "hallinnassa", "under control", "under control of", true, "", "in"},
      {139, "perustuen", "when basing", "with regard"},
      {144, "ylle", "up", "above"},
      {150, "alussa", "in the beginning", "in the beginning of"},
      {153, "vastaisia", "opposition", "against", true, "", "", false, 0, "vastaisia"},
      {160, "varjolla", "in the shadow", "in the shadow of", false, "", "in"},
      {161, "hallinnassa", "under control", "under control of", false, "", "in"},
      {162, "kuoltua", "death", "after the death of"},
      {168, "väliä", "importance", "between"},
      {172, "aikoihin", "to times", "around"},
      {174, "päällään", "on him", "wearing"},
  };
  for (const auto& r : rows) Check(r);
}

}  // namespace
}  // namespace kelvor
