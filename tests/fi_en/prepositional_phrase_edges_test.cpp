// The edges of the prepositional-phrase repairs: the gate on the slot's
// first word, "from ... to ..." joins, the "with" owner before "on", the
// codes that finish a word after a code above 5, coordinated phrases of one
// word, whole-word preposition corrections, an empty pending word, and the
// verbal noun put in front of its genitive.
//
// Two steps cannot be reached from any input: the join of coordinated
// phrases ("in Turku and in Tampere", after the codes "01" "88") and the
// coding after a negation or an absorbed word (codes "78", "88"). Both need
// a last code above 5 that is not "98", and every such word is coded by the
// earlier step for codes above 5 first.
#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using Case = testing::LinkRuleCase;

class PrepositionalPhraseEdgesTest : public testing::FiEnHelperTest {
 protected:
  void Check(const Case& m) {
    const testing::LinkRuleRun run = {.procedure = "FixPrepositionalPhrase",
                                      .rules = [](State& st) {
                                        return FixPrepositionalPhrase(st) != Finish::kGoOn;
                                      }};
    testing::RunLinkRuleCase(s, m, run);
  }
};

TEST_F(PrepositionalPhraseEdgesTest, GateJoinsAndCodesAboveFive) {
  const Case cases[] = {
      {{{.what = "a slot opening with 'the' is no prepositional phrase: nothing after the gate runs",
         .source = {"ja", "talo"},
         .target = {"and", "the house"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|the house",
         .codes_out = "09"}},
       -9},
      {{{.what = "a one-word slot passes the gate and is coded after a particle",
         .source = {"ja", "talo"},
         .target = {"and", "house"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .codes_out = "0901",
         .flag_out = 1,
         .marks_out = "  pr"}},
       9},
      {{{.what = "a 'to' phrase after a 'from' phrase: one slot with the code of the first",
         .source = {"Helsingistä", "Turkuun"},
         .target = {"from Helsinki", "to Turku"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "from Helsinki to Turku",
         .codes_out = "01",
         .flag_out = 1}},
       2},
      {{{.what = "a 'with' owner before 'on' loses 'with' and waits for the possession",
         .source = {"pöydällä", "on", "kirja"},
         .target = {"with the table"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "the table",
         .pending_out = "on"},
        {},
        1},
       4},
      {{{.what = "a slot after an auxiliary is coded as the noun of its preposition",
         .source = {"on", "talossa"},
         .target = {"is", "in house"},
         .codes = "95",
         .at = 3,
         .cls = 1,
         .codes_out = "9501",
         .flag_out = 1,
         .marks_out = "  pr"}},
       9},
      {{{.what = "not after a possessive determiner",
         .source = {"hänen", "talossaan"},
         .target = {"his", "in house"},
         .codes = "98",
         .at = 3,
         .cls = 1}},
       -9},
      {{{.what = "not after a modifier",
         .source = {"isossa", "talossa"},
         .target = {"big", "in house"},
         .codes = "05",
         .at = 3,
         .cls = 1},
        {.previous_class = 5}},
       -9},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(PrepositionalPhraseEdgesTest, CoordinationWholeWordsEmptyPendingAndVerbalNouns) {
  const Case cases[] = {
      {{{.what = "a phrase after 'and' (code 88) is coded by the step for codes above 5, which "
                 "comes before the join of coordinated phrases",
         .source = {"Turussa", "ja", "Tampereella"},
         .target = {"Turku", "and", "Tampere"},
         .codes = "0188",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "Turku|and|Tampere",
         .codes_out = "018801",
         .flag_out = 1}},
       9},
      {{{.what = "'in' of an adessive slot becomes 'with' as a whole word only, not inside 'cabin'",
         .source = {"mökillä", "ystävän"},
         .target = {"in the cabin", "with friend"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "with the cabin|with friend",
         .codes_out = "0101",
         .flag_out = 1,
         .pending_out = "with"}},
       7},
      {{{.what = "after a verb an empty pending word puts no blank in front of the slot (a "
                 "leading blank is a fault)",
         .source = {"meni", "kotiin"},
         .target = {"went", "home"},
         .codes = "03",
         .at = 3,
         .previous_pending = "in",
         .cls = 9,
         .words_out = "went|home",
         .codes_out = "0301",
         .flag_out = 1,
         .marks_out = "  pr"},
        {},
        1},
       14},
      {{{.what = "a verbal noun after a genitive goes in front of it with 'the'",
         .source = {"talon", "rakentamisen"},
         .target = {"house", "building"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "of building the house",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "of", .headword = "rakentamisen", .previous_class = 5}},
       35,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.genitive(0), 0); }},
      {{{.what = "a verbal noun after a genitive with no pending word starts with the noun",
         .source = {"talon", "rakentamisen"},
         .target = {"house", "building"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "g1"}},
         .previous_pending = "in",
         .cls = 1,
         .words_out = "building the house",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "pr"},
        {.headword = "rakentamisen", .previous_class = 5}},
       35},
      {{{.what = "not for a noun that is no verbal noun",
         .source = {"talon", "katon"},
         .target = {"house", "roof"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1},
        {.pending = "of", .headword = "katto", .previous_class = 5}},
       -35},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace kelvor
