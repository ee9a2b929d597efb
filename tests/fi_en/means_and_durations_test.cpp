#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

// One group of the chain head after its opening, on a word in the state the
// dispatcher leaves.
class MeansAndDurationsTest : public testing::FiEnHelperTest {
 protected:
  void Run(const TailCase& c, bool (*group)(State&)) {
    testing::BuildTailCase(s, c);
    s.TypedWordBackup = s.TypedWord;
    fien::OpenChainHead(s);
    const bool stopped = group(s);
    testing::ExpectCase(s, c.sentence, stopped ? 1 : 0);
    EXPECT_EQ(stopped, WordFinished(s)) << c.sentence.what;
  }
};

TEST_F(MeansAndDurationsTest, MeansOfTransportAndPayment) {
  const TailCase cases[] = {
      {{.what = "a vehicle at the end of the sentence is 'by', without an article",
        .source = {"tulin", "bussilla"},
        .target = {"i came", "bus"},
        .codes = "03",
        .at = 3,
        .words_out = "i came|by bus",
        .codes_out = "0301",
        .flag_out = 1},
       {.pending = "on"}},
      {{.what = "cash is 'in', a compound card 'by'",
        .source = {"maksoin", "käteisellä"},
        .target = {"i paid", "cash"},
        .codes = "03",
        .at = 3,
        .words_out = "i paid|in cash",
        .flag_out = 1},
       {.pending = "on"}},
      {{.what = "a compound keeps its first part",
        .source = {"maksoin", "luottokortilla"},
        .target = {"i paid", "credit card"},
        .codes = "03",
        .at = 3,
        .words_out = "i paid|by credit card",
        .flag_out = 1},
       {.pending = "on"}},
      {{.what = "an owner before 'on' is no means",
        .source = {"autolla", "on", "ovi"},
        .target = {"car"},
        .codes = "",
        .at = 1,
        .words_out = "car",
        .pending_out = "on"},
       {.pending = "on"}},
      {{.what = "after an adessive modifier the pair keeps its preposition",
        .source = {"tulin", "omalla", "autolla"},
        .target = {"i came", "on own", "car"},
        .codes = "0305",
        .at = 5,
        .pending_out = "on"},
       {.pending = "on"}},
      {{.what = "a plural means is left alone",
        .source = {"tulimme", "autoilla"},
        .target = {"we came", "car"},
        .codes = "03",
        .at = 3,
        .pending_out = "on"},
       {.pending = "on", .plural = 1}},
      {{.what = "a word that is no means keeps 'on'",
        .source = {"istuin", "tuolilla"},
        .target = {"i sat", "chair"},
        .codes = "03",
        .at = 3,
        .pending_out = "on"},
       {.pending = "on"}},
  };
  for (const auto& c : cases) Run(c, fien::MeansAndDurationRules);
}

TEST_F(MeansAndDurationsTest, SpansOfTime) {
  const TailCase cases[] = {
      {{.what = "before 'sitten' a time ago, and 'sitten' is used up",
        .source = {"tulin", "3", "vuotta", "sitten"},
        .target = {"i came", "3", "years"},
        .codes = "0305",
        .at = 5,
        .words_out = "i came|3 years ago",
        .codes_out = "0388",
        .flag_out = 1,
        .source_index_out = 7}},
      {{.what = "one unit in the accusative before an adverb of place",
        .source = {"olin", "viikon", "kotona"},
        .target = {"i was", "week"},
        .codes = "03",
        .at = 3,
        .words_out = "i was|for a week",
        .codes_out = "0388",
        .flag_out = 1}},
      {{.what = "a verb read with 'for' shares it",
        .source = {"odotimme", "tunnin", "puistossa"},
        .target = {"we waited for", "hour"},
        .codes = "03",
        .at = 3,
        .words_out = "we waited for|an hour",
        .flag_out = 1}},
      {{.what = "a unit before a noun is its genitive",
        .source = {"ostin", "viikon", "lipun"},
        .target = {"i bought", "week"},
        .codes = "03",
        .at = 3}},
      {{.what = "a unit before a relational noun is its genitive",
        .source = {"muutin", "vuoden", "alussa"},
        .target = {"i moved", "year"},
        .codes = "03",
        .at = 3}},
      {{.what = "a unit after a word it agrees with is no single span",
        .source = {"olin", "koko", "viikon"},
        .target = {"i was", "whole", "week"},
        .codes = "0305",
        .at = 5}},
  };
  for (const auto& c : cases) Run(c, fien::MeansAndDurationRules);
}

TEST_F(MeansAndDurationsTest, VerbSensesByConstruction) {
  const TailCase cases[] = {
      {{.what = "a recipient in the allative after the verb: 'lend'",
        .source = {"lainasin", "veljelleni", "rahaa"},
        .target = {"borrow"},
        .codes = "",
        .at = 1,
        .cls = 3,
        .words_out = "lend"},
       {.headword = "lainata"}},
      {{.what = "a form of the reading changes with it",
        .source = {"hän", "lainasi", "minulle", "kirjan"},
        .target = {"he", "borrowed"},
        .codes = "29",
        .at = 3,
        .cls = 3,
        .words_out = "he|lent"},
       {.headword = "lainata"}},
      {{.what = "no recipient: 'borrow'",
        .source = {"lainasin", "kirjan", "kirjastosta"},
        .target = {"borrow"},
        .codes = "",
        .at = 1,
        .cls = 3,
        .words_out = "borrow"},
       {.headword = "lainata"}},
      {{.what = "another verb with an allative keeps its reading",
        .source = {"annoin", "veljelleni", "rahaa"},
        .target = {"give"},
        .codes = "",
        .at = 1,
        .cls = 3,
        .words_out = "give"},
       {.headword = "antaa"}},
      {{.what = "the one borrowed from keeps 'from'",
        .source = {"hän", "lainasi", "minulta", "autoa"},
        .target = {"he", "borrowed", "from me"},
        .codes = "2903",
        .at = 5,
        .cls = 9,
        .words_out = "he|borrowed|from me",
        .codes_out = "290301",
        .flag_out = 1}},
      {{.what = "'pitää' with an elative after it: 'like'",
        .source = {"pidän", "kahvista"},
        .target = {"hold"},
        .codes = "",
        .at = 1,
        .cls = 3,
        .words_out = "like"},
       {.headword = "pitää"}},
      {{.what = "'pitää' with an essive further on keeps 'hold'",
        .source = {"pidin", "vastausta", "hyvänä"},
        .target = {"held"},
        .codes = "",
        .at = 1,
        .cls = 3,
        .words_out = "held"},
       {.headword = "pitää"}},
      {{.what = "what is liked takes no preposition; a count noun takes 'the'",
        .source = {"pidin", "elokuvasta"},
        .target = {"i liked", "film"},
        .codes = "03",
        .at = 3,
        .words_out = "i liked|the film",
        .codes_out = "0301",
        .flag_out = 1},
       {.pending = "from"}},
      {{.what = "a demonstrative before its noun is a modifier",
        .source = {"pidän", "tästä", "kaupungista"},
        .target = {"i like", "of this"},
        .codes = "03",
        .at = 3,
        .words_out = "i like|this",
        .codes_out = "0305",
        .flag_out = 1}},
      {{.what = "an elative after another verb keeps 'from'",
        .source = {"tulin", "kaupungista"},
        .target = {"i came", "city"},
        .codes = "03",
        .at = 3,
        .pending_out = "from"},
       {.pending = "from"}},
  };
  for (const auto& c : cases) Run(c, fien::ConstructionSenseRules);
}

}  // namespace
}  // namespace kelvor
