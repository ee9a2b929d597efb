#include "fi_en/link8/link8_rules.h"

#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link8Case = testing::LinkEndsCase;

class Link8RulesTest : public testing::FiEnHelperTest {
 protected:
  void Build(const Link8Case& c) {
    testing::BuildTailCase(s, c.tail);
    s.PreviousHeadword.clear();
    if (c.extra) c.extra(s);
  }
  void RunAll(std::initializer_list<Link8Case> cases, bool (*group)(State&)) {
    for (const auto& c : cases) {
      Build(c);
      testing::ExpectLinkEnds(s, c, group(s));
    }
  }
};

// The verb after an English object pronoun: moved in front of it in the
// present, the pronoun made a subject with "be" in the past.
TEST_F(Link8RulesTest, ObjectPronounReordering) {
  struct Case {
    const char* what;
    const char* pronoun;
    int verb_form;
    const char* words;
    const char* codes;
  };
  const Case cases[] = {
      {"a present verb goes before its object", "me", 0, "see me", ""},
      {"the list test is exact: a capital pronoun stays", "Me", 0, "Me|see", "09"},
      {"a past verb makes the pronoun a subject with 'be'", "Them", 1, "they are|see", "09"},
      {"a past verb after 'me' gives 'i am' without reordering", "me", 1, "i am|see", "09"},
      {"a participle changes nothing", "us", 2, "us|see", "09"},
      {"'her' is in neither list", "her", 0, "her|see", "09"},
  };
  for (const Case& c : cases) {
    testing::SentenceBuilder(s)
        .Source({"minua", "näkee"})
        .Target({c.pronoun, "see"})
        .Codes("09")
        .At(3)
        .Class(3);
    s.VerbForm = c.verb_form;
    ReorderObjectPronoun(s);
    EXPECT_EQ(testing::LiveWords(s), c.words) << c.what;
    EXPECT_EQ(testing::CodesOf(s), c.codes) << c.what;
    EXPECT_EQ(s.CodeString.size(), static_cast<size_t>(s.TargetIndex - 1)) << c.what;
  }
}

TEST_F(Link8RulesTest, PronounsPossessivesAndNegatedPerfects) {
  RunAll(
      {
          {{{.what = "a verb after a Finnish object pronoun goes on as the joined slot",
             .source = {"minua", "näkee"},
             .target = {"me", "see"},
             .codes = "09",
             .at = 3,
             .cls = 3,
             .words_out = "see me",
             .codes_out = ""}}},
          {{{.what = "a noun after a negation word takes the noun code",
             .source = {"ei", "autoa"},
             .target = {"no", "car"},
             .codes = "78",
             .at = 3,
             .words_out = "no|car",
             .codes_out = "7801",
             .flag_out = 1}},
           true},
          {{{.what = "a noun after a possessive determiner joins it",
             .source = {"minun", "autoni"},
             .target = {"my", "car"},
             .codes = "98",
             .at = 3,
             .words_out = "my car",
             .codes_out = "01",
             .flag_out = 1,
             .marks_out = "g1"}},
           true},
          {{{.what = "the negation word before a singular participle becomes 'has not'",
             .source = {"ei", "tehnyt"},
             .target = {"not", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "has not|done",
             .codes_out = "95"},
            {.verb_form = 2}}},
          {{{.what = "a plural participle in -eet gives 'have not'",
             .source = {"ei", "tehneet"},
             .target = {"no", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "have not|done",
             .codes_out = "95"},
            {.verb_form = 2}}},
          {{{.what = "a participle in -iin keeps the negation",
             .source = {"ei", "tehtiin"},
             .target = {"not", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "not|done",
             .codes_out = "78"},
            {.verb_form = 2}}},
      },
      fien::Link8FirstRules);
}

}  // namespace
}  // namespace kelvor
