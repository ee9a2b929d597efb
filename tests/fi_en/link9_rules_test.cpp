#include "fi_en/link9/link9_rules.h"

#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link9Case = testing::LinkEndsCase;

class Link9RulesTest : public testing::FiEnHelperTest {
 protected:
  void Build(const Link9Case& c) {
    testing::BuildTailCase(s, c.tail);
    s.PreviousHeadword.clear();
    if (c.extra) c.extra(s);
  }
  void Check(const Link9Case& c, bool ended) { testing::ExpectLinkEnds(s, c, ended); }
  void RunAll(std::initializer_list<Link9Case> cases, bool (*group)(State&)) {
    for (const auto& c : cases) {
      Build(c);
      Check(c, group(s));
    }
  }
  // The prepositional-phrase repairs, called as the links call them: the
  // flag cleared first, the word finished when it is set.
  void RunRepairs(std::initializer_list<Link9Case> cases) {
    for (const auto& c : cases) {
      Build(c);
      s.RuleFiredFlag = 0;
      FixPrepositionalPhrase(s, s.RuleFiredFlag);
      Check(c, s.RuleFiredFlag > 0);
    }
  }
};

TEST_F(Link9RulesTest, PrepositionalPhraseRepairs) {
  RunRepairs({
      {{{.what = "a 'from' phrase and a 'to' phrase become one slot with the first code",
         .source = {"Helsingistä", "Turkuun"},
         .target = {"from Helsinki", "to Turku"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "from Helsinki to Turku",
         .codes_out = "01",
         .flag_out = 1}},
       true},
      {{{.what = "a slot that opens with no preposition is left as it is",
         .source = {"talo"},
         .target = {"the house"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "the house",
         .codes_out = ""}}},
      {{{.what = "a 'with' phrase before 'on' gives up 'with' and waits for the verb",
         .source = {"pöydällä", "on"},
         .target = {"with the table"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "the table",
         .pending_out = "on"},
        {},
        1}},
      {{{.what = "a one-word slot passes the preposition test and is coded after a code above 5",
         .source = {"sitten", "talo"},
         .target = {"then", "house"},
         .codes = "09",
         .at = 3,
         .cls = 9,
         .words_out = "then|house",
         .codes_out = "0901",
         .flag_out = 1,
         .marks_out = "  pr"}},
       true},
      {{{.what = "after a verb the preposition becomes the pending word",
         .source = {"asui", "talossa"},
         .target = {"lived", "in the house"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "lived|in the house",
         .codes_out = "0301",
         .flag_out = 1,
         .pending_out = "in",
         .marks_out = "  pr"}},
       true},
  });
}

// An earlier negation word taken into the verb: "is not" before a
// participle is the perfect's "has not".
TEST_F(Link9RulesTest, NegationTakenIntoTheVerb) {
  RunAll(
      {
          {{{.what = "'is not' before a participle becomes 'has not' and is absorbed",
             .source = {"hän", "ei", "mennyt"},
             .target = {"he", "is not", "go"},
             .codes = "2978",
             .at = 5,
             .cls = 3,
             .words_out = "he|has not|gone",
             .codes_out = "298803",
             .flag_out = 1,
             .marks_out = "    pp"},
            {.verb_form = 2}},
           true},
          {{{.what = "a plain verb after a negation takes 'does not' and empties the negation",
             .source = {"hän", "ei", "mene"},
             .target = {"he", "not", "go"},
             .codes = "2978",
             .at = 5,
             .cls = 3,
             .words_out = "he||does not go",
             .codes_out = "298803",
             .flag_out = 1},
            {}},
           true},
          {{{.what = "'enää' after a negation is 'no longer'",
             .source = {"ei", "enää"},
             .target = {"not", "more"},
             .codes = "78",
             .at = 3,
             .cls = 9,
             .words_out = "|no longer",
             .codes_out = "8888",
             .flag_out = 1}},
           true},
      },
      fien::Link9ThirdRules);
}

TEST_F(Link9RulesTest, PostpositionsAndPendingWords) {
  RunAll(
      {
          {{{.what = "'varten' after a noun gives 'for' and is consumed",
             .source = {"lahjan", "äitiä", "varten"},
             .target = {"gift", "mother"},
             .codes = "01",
             .at = 3,
             .words_out = "gift|for mother",
             .codes_out = "0188",
             .flag_out = 1,
             .source_index_out = 5}},
           true},
      },
      fien::Link9FourthRules);
}

}  // namespace
}  // namespace kelvor
