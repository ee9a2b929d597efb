// The edges of the chain head's closing rules: which classes go to the
// adposition classifier, number words that are not finished, "would have",
// the possessive inside a prepositional phrase, clause ends, "do not" split
// only at the end of a slot, "myös" after "was", and titles joined with a
// capitalised name.
#include <functional>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using Case = testing::LinkRuleCase;

bool RunClosing(State& s) {
  s.TypedWordBackup = s.TypedWord;
  fien::OpenChainHead(s);
  return fien::ClosingRules(s);
}

class ChainHeadClosingEdgesTest : public testing::FiEnHelperTest {
 protected:
  void Check(const Case& m) {
    s.TitleWords = u" doctor professor ";
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kHeadProc, .rules = RunClosing});
  }
};

TEST_F(ChainHeadClosingEdgesTest, ClassesNumbersAndPossessives) {
  const Case cases[] = {
      {{{.what = "a noun after a noun is no adposition to classify",
         .source = {"talo", "katto"},
         .target = {"house", "roof"},
         .codes = "01",
         .at = 3,
         .cls = 1}},
       -2401},
      {{{.what = "a modifier after a noun is no adposition to classify",
         .source = {"talo", "iso"},
         .target = {"house", "big"},
         .codes = "01",
         .at = 3,
         .cls = 5}},
       -2401},
      {{{.what = "a number word after another modifier is not finished",
         .source = {"iso", "kolme"},
         .target = {"big", "three"},
         .codes = "05",
         .at = 3,
         .cls = 5},
        {.previous_class = 5}},
       -2402},
      {{{.what = "a number word with a pending word is not finished",
         .source = {"talo", "kolmessa"},
         .target = {"house", "three"},
         .codes = "01",
         .at = 3,
         .cls = 5},
        {.pending = "in"}},
       -2402},
      {{{.what = "a number word flagged as a genitive is not finished",
         .source = {"talo", "kolmen"},
         .target = {"house", "three"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .genitives = {3}}},
       -2402},
      {{{.what = "a participle after 'would be' makes it 'would have'",
         .source = {"olisi", "tullut"},
         .target = {"would be", "come"},
         .codes = "95",
         .at = 3,
         .cls = 3,
         .words_out = "would have|come"},
        {.verb_form = 2}},
       2403},
      {{{.what = "the middle noun of 'in the big' + 'city' + 'centre' takes ''s'",
         .source = {"isossa", "kaupungin", "keskustassa"},
         .target = {"in the big", "city", "centre"},
         .codes = "0501",
         .at = 5,
         .marks = {{1, "pr"}, {3, "g1"}},
         .cls = 1,
         .words_out = "in the big|city's|centre",
         .codes_out = "050188",
         .flag_out = 1},
        {.pending = "in"}},
       2404},
      {{{.what = "not when the slot four back does not begin with the pending word",
         .source = {"isossa", "kaupungin", "keskustassa"},
         .target = {"the big", "city", "centre"},
         .codes = "0501",
         .at = 5,
         .marks = {{1, "pr"}, {3, "g1"}},
         .cls = 1,
         .words_out = "the big|city|centre"},
        {.pending = "in"}},
       -2404},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(ChainHeadClosingEdgesTest, ClauseEndsSplitNegationsAndTitles) {
  const Case cases[] = {
      {{{.what = "a noun before a comma ends the clause: every auxiliary code is absorbed",
         .source = {"on", "talo", "ja", "on", "auto", "nyt"},
         .target = {"is", "house", "and", "is", "car"},
         .codes = "95018895",
         .at = 9,
         .cls = 1,
         .codes_out = "88018888"}},
       2405,
       [](State& st) { st.setTokenAt(10, u", "); }},
      {{{.what = "a verb before a comma keeps the auxiliary codes",
         .source = {"on", "talo"},
         .target = {"is", "run"},
         .codes = "95",
         .at = 3,
         .cls = 3,
         .codes_out = "95"}},
       -2405,
       [](State& st) {
         st.SourceTokenCount = 5;
         st.setTokenAt(4, u", ");
         st.setTokenAt(5, u"nyt");
       }},
      {{{.what = "'do not' inside the slot is not split off",
         .source = {"emme"},
         .target = {"we do not want"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "we do not want"}},
       -2406},
      {{{.what = "'he does not': the pronoun and a negation slot",
         .source = {"hän", "ei"},
         .target = {"he does not"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "he|does not",
         .codes_out = "8878",
         .flag_out = 1}},
       2407},
      {{{.what = "'that' typed 'tuo' after a noun is the plural verb 'bring'",
         .source = {"äiti", "tuo"},
         .target = {"mother", "that"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "mother|bring"},
        {},
        3},
       2408},
      {{{.what = "'myös' after a perfect with a pending 'was' is taken into it",
         .source = {"oli", "tullut", "myös"},
         .target = {"was", "come"},
         .codes = "95",
         .at = 3,
         .cls = 3,
         .pending_out = "was also",
         .source_index_out = 5},
        {.pending = "was", .verb_form = 2}},
       2410},
      {{{.what = "a capitalised name after a title joins it and is marked as a titled name",
         .source = {"tohtori", "Virtanen"},
         .target = {"doctor", "Virtanen"},
         .codes = "01",
         .at = 3,
         .cls = 2,
         .words_out = "doctor Virtanen",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "zz"}},
       2412},
      {{{.what = "a capitalised name after a word that is no title is not joined",
         .source = {"tohtorit", "Virtanen"},
         .target = {"doctors", "Virtanen"},
         .codes = "01",
         .at = 3,
         .cls = 2,
         .words_out = "doctors|Virtanen"}},
       -2412},
      {{{.what = "a genitive name after a titled name marks the titled name as a genitive",
         .source = {"tohtori", "Virtasen", "talo"},
         .target = {"doctor Virtanen", "house"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "zz"}},
         .cls = 1,
         .genitives = {3},
         .marks_out = "g1  "},
        {.typed = "Talo"}},
       2409},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace kelvor
