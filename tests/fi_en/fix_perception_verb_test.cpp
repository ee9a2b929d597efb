#include <string>
#include <vector>

#include "fi_en/helpers/shared_helpers.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

class FixPerceptionVerbTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c) {
    testing::BuildTailCase(s, c);
    FixPerceptionVerb(s);
    testing::ExpectCase(s, c.sentence, WordFinished(s) ? 1 : 0);
  }
  void RunAll(std::initializer_list<TailCase> cases) {
    for (const TailCase& c : cases) Run(c);
  }
};

TEST_F(FixPerceptionVerbTest, BeforeAPendingFrom) {
  RunAll({
      {{.what = "'shows' before a one-word ablative looks",
        .source = {"hän", "näyttää", "väsyneeltä"},
        .target = {"he", "shows", "tired"},
        .codes = "2903",
        .at = 5,
        .words_out = "he|looks|tired",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "a capitalised verb opening the sentence is compared in lower case",
        .source = {"Näyttää", "väsyneeltä"},
        .target = {"Shows", "tired"},
        .codes = "03",
        .at = 3,
        .words_out = "looks|tired",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "'felt' stays and drops the 'from'",
        .source = {"tuntui", "hyvältä"},
        .target = {"felt", "good"},
        .codes = "03",
        .at = 3,
        .words_out = "felt|good",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "'impacts on' seems",
        .source = {"vaikuttaa", "hyvältä"},
        .target = {"impacts on", "good"},
        .codes = "03",
        .at = 3,
        .words_out = "seems|good",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "a verb already of appearance only drops the 'from'",
        .source = {"näytti", "hyvältä"},
        .target = {"looked", "good"},
        .codes = "03",
        .at = 3,
        .words_out = "looked|good",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "a name before the word keeps its capital",
        .source = {"Matilta", "väsyneeltä"},
        .target = {"Matti", "tired"},
        .codes = "01",
        .at = 3,
        .words_out = "Matti|tired",
        .pending_out = "from"},
       {.pending = "from"}},
      {{.what = "a phrase of two words keeps its case",
        .source = {"Näyttää", "hyvältä"},
        .target = {"Is showing", "good"},
        .codes = "03",
        .at = 3,
        .words_out = "Is showing|good",
        .pending_out = "from"},
       {.pending = "from"}},
  });
}

TEST_F(FixPerceptionVerbTest, AVerbOfNoRowEndsTheFixBeforeTheLaterSteps) {
  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
  Run({{.what = "'eats' before a one-word ablative",
        .source = {"syö", "lautaselta"},
        .target = {"eats", "plate"},
        .codes = "03",
        .at = 3,
        .words_out = "eats|plate",
        .pending_out = "from"},
       {.pending = "from"}});
  s.RuleTrace = nullptr;
  EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(FixPerceptionVerbTest, AFromInTheCurrentSlot) {
  RunAll({
      {{.what = "'from' is removed and 'impacts' appears",
        .source = {"vaikuttaa", "väsyneeltä"},
        .target = {"impacts", "from tired"},
        .codes = "03",
        .at = 3,
        .words_out = "appears|tired",
        .pending_out = ""}},
      {{.what = "'impacts on' has no row here",
        .source = {"vaikuttaa", "väsyneeltä"},
        .target = {"impacts on", "from tired"},
        .codes = "03",
        .at = 3,
        .words_out = "impacts on|tired",
        .pending_out = ""}},
      {{.what = "only a whole 'from ' is removed",
        .source = {"näyttää", "kaukaiselta"},
        .target = {"shows", "far wherefrom it"},
        .codes = "03",
        .at = 3,
        .words_out = "looks|far wherefrom it",
        .pending_out = ""},
       {.pending = "from"}},
      {{.what = "not after a noun",
        .source = {"talo", "väsyneeltä"},
        .target = {"impacts", "from tired"},
        .codes = "01",
        .at = 3,
        .words_out = "impacts|from tired"}},
  });
}

TEST_F(FixPerceptionVerbTest, ACurrentImpactOrAffectBeforeAParticiple) {
  RunAll({
      {{.what = "'impact on' before -van seems",
        .source = {"hän", "vaikuttaa", "olevan"},
        .target = {"he", "impact on"},
        .codes = "29",
        .at = 3,
        .words_out = "he|seem"}},
      {{.what = "'impact on' before -neen appears",
        .source = {"hän", "vaikuttaa", "tehneen"},
        .target = {"he", "impact on"},
        .codes = "29",
        .at = 3,
        .words_out = "he|appear"}},
      {{.what = "'affect' before -vän seems",
        .source = {"hän", "vaikuttaa", "elävän"},
        .target = {"he", "affect"},
        .codes = "29",
        .at = 3,
        .words_out = "he|seem"}},
      {{.what = "'affect' before -neen stays",
        .source = {"hän", "vaikuttaa", "tehneen"},
        .target = {"he", "affect"},
        .codes = "29",
        .at = 3,
        .words_out = "he|affect"}},
      {{.what = "'impacts' before a perfect looks",
        .source = {"vaikuttaa", "olleen"},
        .target = {"impacts", "to have been"},
        .codes = "03",
        .at = 3,
        .words_out = "looks|to have been"}},
      {{.what = "the first word of a sentence: nothing to repair",
        .source = {"vaikuttaa"},
        .target = {"impact on"},
        .codes = "",
        .at = 1,
        .words_out = "impact on"}},
  });
}

}  // namespace
}  // namespace kelvor
