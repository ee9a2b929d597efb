#include "fi_en/link7/link7_rules.h"

#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;
using Group = bool (*)(State&, fien::Link7Run&);

// A sentence state for one run of the link's rules, whether the run is to
// end the word, and the per-word values the earlier runs would have left.
struct Link7Case {
  TailCase tail;
  bool ends = false;
  int negation_slot = 0;
  std::function<void(State&)> extra = nullptr;
};

class Link7RulesTest : public testing::FiEnHelperTest {
 protected:
  void Run(const Link7Case& c, Group group) {
    testing::BuildTailCase(s, c.tail);
    if (c.extra) c.extra(s);
    fien::Link7Run run;
    run.NegationSlot = c.negation_slot;
    const auto& what = c.tail.sentence.what;
    EXPECT_EQ(group(s, run), c.ends) << what;
    testing::ExpectCase(s, c.tail.sentence, c.ends ? 1 : 0);
    EXPECT_EQ(WordFinished(s), c.ends) << what;
  }
  void RunAll(std::initializer_list<Link7Case> cases, Group group) {
    for (const auto& c : cases) Run(c, group);
  }
};

TEST_F(Link7RulesTest, VerbAfterAFinnishNegativeVerb) {
  RunAll(
      {
          {{{.what = "the negative verb's own slot carries 'does not'",
             .source = {"hän", "ei", "tule"},
             .target = {"he", "not", "come"},
             .codes = "2978",
             .at = 5,
             .cls = 3,
             .words_out = "he|does not|come",
             .codes_out = "298803",
             .flag_out = 1},
            {.headword = "tulla"}},
           true,
           3},
          {{{.what = "a plural subject: 'do not'",
             .source = {"he", "ei", "tule"},
             .target = {"they", "not", "come"},
             .codes = "2978",
             .at = 5,
             .cls = 3,
             .previous_plural = 1,
             .words_out = "they|do not|come",
             .codes_out = "298803",
             .flag_out = 1},
            {.headword = "tulla"}},
           true,
           3},
          {{{.what = "an auxiliary before the verb takes a bare 'not'",
             .source = {"hän", "ei", "voisi", "tulla"},
             .target = {"he", "not", "could", "come"},
             .codes = "297888",
             .at = 7,
             .cls = 3,
             .words_out = "he||could not|come",
             .codes_out = "29888803",
             .flag_out = 1},
            {.headword = "tulla"}},
           true,
           3},
      },
      fien::Link7NegationRules);
}

TEST_F(Link7RulesTest, MovedNegationPassiveAndModal) {
  RunAll(
      {
          {{{.what = "a passive after 'it is': 'it has been' and the participle",
             .source = {"se", "on", "maalattu"},
             .target = {"it is", "paint"},
             .codes = "29",
             .at = 3,
             .cls = 3,
             .words_out = "it has been|painted",
             .codes_out = "2903",
             .flag_out = 1,
             .marks_out = "  pp"},
            {.verb_form = 3}},
           true},
          {{{.what = "the negation moves into a following 'is'",
             .source = {"se", "ei", "ole"},
             .target = {"it", "not", "is good"},
             .codes = "2978",
             .at = 5,
             .cls = 8,
             .words_out = "it||is not good",
             .codes_out = "2988"}}},
      },
      fien::Link7AgentRules);
  RunAll(
      {
          {{{.what = "a modal takes over the negation",
             .source = {"hän", "ei", "voi"},
             .target = {"he", "not", "can"},
             .codes = "2978",
             .at = 5,
             .cls = 95,
             .words_out = "he||can not",
             .codes_out = "298895",
             .flag_out = 1}},
           true,
           3},
      },
      fien::Link7ClosingRules);
}

TEST_F(Link7RulesTest, SplitsJoinsAndNumerals) {
  RunAll(
      {
          {{{.what = "'are not' in two slots, 'not' coded as the negation",
             .source = {"he", "eivät"},
             .target = {"they", "are not"},
             .codes = "29",
             .at = 3,
             .cls = 8,
             .words_out = "they|are|not",
             .codes_out = "299578",
             .flag_out = 1}},
           true},
          {{{.what = "two numerals joined by 'and' into one slot",
             .source = {"kaksi", "ja", "kolme"},
             .target = {"two", "and", "three"},
             .codes = "0588",
             .at = 5,
             .marks = {{1, "Nu"}},
             .cls = 5,
             .words_out = "two and three",
             .codes_out = "05",
             .flag_out = 1}},
           true},
      },
      fien::Link7QuantityRules);
  RunAll(
      {
          {{{.what = "a degree word and a number: one numeral slot",
             .source = {"noin", "5"},
             .target = {"about", "5"},
             .codes = "05",
             .at = 3,
             .cls = 5,
             .words_out = "about 5",
             .codes_out = "05",
             .flag_out = 1,
             .marks_out = "Nu"}},
           true},
          {{{.what = "two nouns joined by 'and' go on as the current word",
             .source = {"koira", "ja", "kissa"},
             .target = {"dog", "and", "cat"},
             .codes = "0188",
             .at = 5,
             .cls = 1,
             .words_out = "dog and cat",
             .codes_out = ""}}},
      },
      fien::Link7GenitiveRules);
  RunAll(
      {
          {{{.what = "a numeral between a prepositional noun and its noun",
             .source = {"talon", "kaksi", "huonetta"},
             .target = {"of the house", "two", "room"},
             .codes = "0105",
             .at = 5,
             .marks = {{1, "pr"}, {3, "Nu"}},
             .cls = 1,
             .words_out = "two rooms of the house",
             .codes_out = "88",
             .flag_out = 1,
             .marks_out = "  "}},
           true},
      },
      fien::Link7OpeningRules);
}

// Time phrases, numerals, possessive suffixes and articles: each case names
// the rule that must act on it.
TEST_F(Link7RulesTest, TimePhrasesNumeralsAndPossessiveSuffixes) {
  const testing::LinkRuleRun run = {.procedure = fien::kLink7Proc, .rules = [](State& st) {
                                      fien::Link7Run r;
                                      return fien::Link7TimeNumeralRules(st, r);
                                    }};
  const testing::LinkRuleCase cases[] = {
      {{{.what = "a clock time between 'kello' and 'asti': 'up to', 'asti' taken",
         .source = {"kello", "5", "asti"},
         .target = {"o'clock", "At 5"},
         .codes = "88",
         .at = 3,
         .cls = 8,
         .words_out = "o'clock|up to 5",
         .codes_out = "88",
         .source_index_out = 5}},
       301},
      {{{.what = "'for years', a year and 'asti': 'until the year', both tokens taken",
         .source = {"vuosia", "1990", "asti"},
         .target = {"for years"},
         .codes = "",
         .at = 1,
         .cls = 8,
         .words_out = "until the year 1990",
         .codes_out = "",
         .source_index_out = 5}},
       305},
      {{{.what = "a genitive and 'at the time': 'at the time of the war'",
         .source = {"sodan", "aikaan"},
         .target = {"war", "at the time"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 8,
         .words_out = "at the time of the war",
         .codes_out = "88",
         .flag_out = 1}},
       306},
      {{{.what = "residents after a number: one plural noun slot",
         .source = {"5", "asukasta"},
         .target = {"5", "resident"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "5 residents",
         .codes_out = "01",
         .flag_out = 1}},
       308},
      {{{.what = "a possessive suffix joins the possessive before it as one noun",
         .source = {"hänen", "talonsa"},
         .target = {"his", "house"},
         .codes = "98",
         .at = 3,
         .cls = 1,
         .words_out = "his house",
         .codes_out = "01",
         .flag_out = 1,
         .pending_out = ""},
        {.pending = "his"}},
       309},
      {{{.what = "a noun after a numeral: plural, one slot, the numeral mark cleared",
         .source = {"kaksi", "taloa"},
         .target = {"two", "house"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "Nu"}},
         .cls = 1,
         .words_out = "two houses",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "  "}},
       311},
      {{{.what = "'after' behind a clock time goes in front of it",
         .source = {"viiden", "jälkeen"},
         .target = {"five o'clock", "after"},
         .codes = "05",
         .at = 3,
         .cls = 8,
         .words_out = "after five o'clock",
         .codes_out = "05",
         .flag_out = 1}},
       318},
      {{{.what = "a noun before '- ' and 'ja' takes 'and', 'ja' taken",
         .source = {"auto", "talo", "ja", "piha"},
         .target = {"car", "house"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "car|house and",
         .codes_out = "0101",
         .flag_out = 1,
         .source_index_out = 5}},
       324,
       [](State& s) { s.setToken(1, u"- "); }},
      {{{.what = "a noun before '- ' and 'tai' is coded without 'and'",
         .source = {"auto", "talo", "tai", "piha"},
         .target = {"car", "house"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "car|house",
         .codes_out = "0101",
         .flag_out = 1,
         .source_index_out = 3}},
       324,
       [](State& s) { s.setToken(1, u"- "); }},
      {{{.what = "'is not' before a verb in its dictionary form: 'does not'",
         .source = {"hän", "ei", "tule"},
         .target = {"he", "is not really", "come"},
         .codes = "0188",
         .at = 5,
         .cls = 3,
         .words_out = "he|does not really|come",
         .codes_out = "018803",
         .flag_out = 1},
        {.headword = "tule"}},
       329},
      {{{.what = "a noun after a verb before punctuation takes 'the'",
         .source = {"näin", "talon", "."},
         .target = {"saw", "house"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "saw|the house",
         .codes_out = "0301",
         .flag_out = 1},
        {.headword = "talo"}},
       331,
       [](State& s) { s.setToken(1, u"."); }},
      {{{.what = "two numbers joined by 'and': one numeral slot",
         .source = {"5", "ja", "6"},
         .target = {"5", "and", "6"},
         .codes = "0588",
         .at = 5,
         .marks = {{1, "Nu"}},
         .cls = 5,
         .words_out = "5 and 6",
         .codes_out = "05",
         .flag_out = 1}},
       346},
      {{{.what = "'was ' after the last plural noun becomes 'were '",
         .source = {"pojat", "nähtiin"},
         .target = {"boys", "was seen"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "boys|were seen",
         .codes_out = "01"}},
       344,
       [](State& s) { s.LastPluralNounSlot = 1; }},
      {{{.what = "a held phrase verb follows its noun, which is absorbed",
         .source = {"koira", "kovaa"},
         .target = {"dog", "loud"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "dog bark|loud",
         .codes_out = "88"}},
       343,
       [](State& s) { s.HeldPhraseVerb = u"bark"; },
       [](const State& s) { EXPECT_EQ(ToUtf8(s.HeldPhraseVerb), ""); }},
  };
  for (const auto& c : cases) {
    s.ResetSentenceHead();
    testing::RunLinkRuleCase(s, c, run);
  }
}

}  // namespace
}  // namespace kelvor
