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

// The closing rules of the link: genitives, possessive phrases and pending
// prepositions joined with the slot before, verbs given "would", "to" or an
// -s, fixed words, and a possessive before a "when" verb.
TEST_F(Link9RulesTest, ClosingGenitiveJoinsWordFixesAndVerbMarkers) {
  const testing::LinkRuleRun run = {.procedure = fien::kLink9Proc,
                                    .rules = fien::Link9ClosingRules};
  const testing::LinkRuleCase cases[] = {
      {{{.what = "a pending preposition and a capitalised genitive: 'in the Nokia house'",
         .source = {"Nokian", "talossa"},
         .target = {"Nokia", "house"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "in the Nokia house",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "in"}},
       506},
      {{{.what = "a plural-flagged verb before punctuation takes -s",
         .source = {"hän", "kävelee", "."},
         .target = {"he", "walk"},
         .codes = "09",
         .at = 3,
         .cls = 3,
         .words_out = "he|walks",
         .codes_out = "0903",
         .flag_out = 1},
        {.plural = 1}},
       509,
       [](State& s) { s.setToken(1, u"."); }},
      {{{.what = "a pending 'would' goes in front of the verb",
         .source = {"hän", "menisi"},
         .target = {"he", "go"},
         .codes = "09",
         .at = 3,
         .cls = 3,
         .words_out = "he|would go",
         .codes_out = "0903",
         .flag_out = 1},
        {.pending = "would"}},
       510},
      {{{.what = "a noun under the preposition the slot before already begins with joins it",
         .source = {"talossa", "puutarhassa"},
         .target = {"in the house", "garden"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "in the house garden",
         .codes_out = "01",
         .flag_out = 1},
        {.pending = "in"}},
       513},
      {{{.what = "a verb in its dictionary form after a plural noun takes 'to'",
         .source = {"pojat", "lähteä"},
         .target = {"boys", "leave"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "boys|to leave",
         .codes_out = "0103",
         .flag_out = 1},
        {.headword = "lähteä"}},
       516},
      {{{.what = "a noun with a pending preposition after a verb: 'in the house'",
         .source = {"minä", "asun", "talossa"},
         .target = {"i", "live", "house"},
         .codes = "0103",
         .at = 5,
         .cls = 1,
         .words_out = "i|live|in the house",
         .codes_out = "010301",
         .flag_out = 1,
         .marks_out = "    pr"},
        {.pending = "in"}},
       540},
      {{{.what = "a capitalised genitive before a genitive noun: 'Nokia's director'",
         .source = {"Nokian", "johtajan"},
         .target = {"Nokia", "director"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .genitives = {3},
         .words_out = "Nokia's director",
         .codes_out = "01",
         .flag_out = 1}},
       552},
      {{{.what = "a possessive determiner is coded as one and marked genitive",
         .source = {"näin", "hänen"},
         .target = {"saw", "his"},
         .codes = "03",
         .at = 3,
         .cls = 8,
         .codes_out = "0398",
         .flag_out = 1,
         .marks_out = "  g1"}},
       563},
      {{{.what = "'up to' after a 'to ' phrase: 'until', the word dropped",
         .source = {"Helsinkiin", "asti"},
         .target = {"to Helsinki", "up to"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "until Helsinki",
         .codes_out = "01",
         .flag_out = 1}},
       572},
      {{{.what = "a possessive before a verb with a pending 'when': 'when i'",
         .source = {"minun", "tullessani"},
         .target = {"my", "come"},
         .codes = "98",
         .at = 3,
         .cls = 3,
         .words_out = "when i|come",
         .pending_out = ""},
        {.pending = "when"}},
       578},
      {{{.what = "a phrase ending in ' inside' goes in front of the genitive",
         .source = {"talon", "sisällä"},
         .target = {"house", "just inside"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 8,
         .words_out = "just inside the house",
         .codes_out = "88",
         .flag_out = 1}},
       579},
      {{{.what = "'can' in a negated sentence is not finished here",
         .source = {"ei", "voi"},
         .target = {"not", "can"},
         .codes = "78",
         .at = 3,
         .cls = 3,
         .words_out = "not|can"}},
       -520},
  };
  for (const auto& c : cases) {
    s.ResetSentenceHead();
    s.PreviousHeadword.clear();
    testing::RunLinkRuleCase(s, c, run);
  }
}

}  // namespace
}  // namespace kelvor
