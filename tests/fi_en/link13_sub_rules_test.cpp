#include "fi_en/link13/link13_sub_rules.h"

#include <string>

#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::SlotStateCase;
using testing::TailCase;

class Link13SubRulesTest : public testing::FiEnHelperTest {
 protected:
  // Runs a sub-rule on a case and checks it through the case's expectations.
  void Run(const TailCase& c, Finish (*sub_rule)(State&)) {
    testing::RunAnsweringSubRuleCase(s, c, sub_rule);
  }
};

TEST_F(Link13SubRulesTest, AdverbGoesAfterTheAuxiliaryOrBeforeTheVerb) {
  const TailCase cases[] = {
      {{.what = "after the first word of a verb phrase",
        .source = {"hän", "on", "mennyt", "nopeasti"},
        .target = {"he", "is", "has gone", "quickly"},
        .codes = "299503",
        .at = 7,
        .cls = 5,
        .words_out = "he|is|has quickly gone",
        .codes_out = "299503",
        .flag_out = 1}},
      {{.what = "in front of a one-word verb",
        .source = {"hän", "meni", "nopeasti"},
        .target = {"he", "went", "quickly"},
        .codes = "2903",
        .at = 5,
        .cls = 5,
        .words_out = "he|quickly went",
        .codes_out = "2903",
        .flag_out = 1},
       {.previous_class = 3}},
      {{.what = "'will' is not an auxiliary the adverb follows",
        .source = {"hän", "menee", "nopeasti"},
        .target = {"he", "will go", "quickly"},
        .codes = "2903",
        .at = 5,
        .cls = 5,
        .words_out = "he|will go|quickly"}},
  };
  for (const TailCase& c : cases) {
    Run(c, PlaceAdverbAfterAuxiliary);
  }
}

TEST_F(Link13SubRulesTest, GenitiveOpeningIsRebuiltWithOf) {
  TailCase c{{.what = "'A', genitive 'B', noun 'C'",
              .source = {"a", "b", "c", "d"},
              .target = {"A", "B", "C", "D"},
              .codes = "8801",
              .at = 5,
              .marks = {{1, "pr"}, {3, "g1"}},
              .cls = 1,
              .words_out = "C of the B A",
              .codes_out = "88",
              .flag_out = 1,
              .marks_out = "  "}};
  Run(c, RestructureGenitiveOpening);
  EXPECT_EQ(s.token(1), u", ");
}

TEST_F(Link13SubRulesTest, NegationVerbBecomesTheAuxiliary) {
  const TailCase cases[] = {
      {{.what = "present: 'does not'",
        .source = {"hän", "ei", "tiedä"},
        .target = {"he", "not", "know"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he|does not|know",
        .codes_out = "298803",
        .flag_out = 1,
        .pending_out = "does"}},
      {{.what = "past: 'did not'",
        .source = {"hän", "ei", "tiennyt"},
        .target = {"he", "not", "know"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he|did not|know",
        .codes_out = "298803",
        .flag_out = 1},
       {.verb_form = 1}},
      {{.what = "perfect: 'has not' and the participle",
        .source = {"hän", "ei", "mennyt"},
        .target = {"he", "not", "go"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he|has not|gone",
        .codes_out = "298803",
        .flag_out = 1},
       {.verb_form = 2}},
      {{.what = "a plural subject: 'do not'",
        .source = {"he", "eivät", "tiedä"},
        .target = {"they", "not", "know"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .previous_plural = 1,
        .words_out = "they|do not|know",
        .flag_out = 1}},
  };
  for (const TailCase& c : cases) Run(c, CompleteNegatedVerb);
}

TEST_F(Link13SubRulesTest, RepeatedPossessiveJoinsThePreviousSlot) {
  const TailCase cases[] = {
      {{.what = "the same preposition and possessive",
        .source = {"talostaan", "puutarhastaan"},
        .target = {"of his house", "garden"},
        .codes = "01",
        .at = 3,
        .cls = 1,
        .words_out = "of his house garden",
        .codes_out = "01",
        .flag_out = 1},
       {.pending = "of his"}},
      {{.what = "another preposition",
        .source = {"talostaan", "puutarhastaan"},
        .target = {"from his house", "garden"},
        .codes = "01",
        .at = 3,
        .cls = 1,
        .words_out = "from his house|garden"},
       {.pending = "of his"}},
  };
  for (const TailCase& c : cases) Run(c, MergeRepeatedPossessive);
}

TEST_F(Link13SubRulesTest, SimpleAuxiliariesBecomeHaveForAPerfect) {
  testing::BuildTailCase(s, {{.what = "",
                              .source = {"a", "b", "c", "d"},
                              .target = {"it is done", "x did y", "he does", "go"},
                              .codes = "019501",
                              .at = 7,
                              .cls = 3},
                             {.verb_form = 2}});
  MakeAuxiliaryPerfect(s);
  EXPECT_EQ(testing::LiveWords(s), "it has done|x had y|he does|go");
  // Further back than the slot before, an absorbed slot keeps its "is".
  testing::BuildTailCase(s, {{.what = "",
                              .source = {"a", "b", "c"},
                              .target = {"it is done", "x is y", "go"},
                              .codes = "8888",
                              .at = 5,
                              .cls = 3},
                             {.verb_form = 2}});
  MakeAuxiliaryPerfect(s);
  EXPECT_EQ(testing::LiveWords(s), "it is done|x has y|go");
}

}  // namespace
}  // namespace kelvor
