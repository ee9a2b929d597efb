// The last rules of link 13's inner block: fixed word senses, the tracked
// possessive after plural pronouns and names, "don't" and "and is not" as
// negations, and "got" with and without "aikaan". Each row names the rule
// that must fire and the state before and after.
#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/link13/link13_block_rules.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using Case = testing::LinkRuleCase;

bool RunBlockClosing(State& s) {
  fien::Link13BlockCall call;
  return fien::Link13BlockClosingRules(s, call);
}

class Link13BlockSensesTest : public testing::FiEnHelperTest {
 protected:
  void Check(const Case& m) {
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    testing::RunLinkRuleCase(s, m,
                             {.procedure = fien::kLink13BlockProc, .rules = RunBlockClosing});
  }
};

TEST_F(Link13BlockSensesTest, FixedSensesAndTrackedPossessives) {
  const Case cases[] = {
      {{{.what = "'kuusi' read as 'six' is a modifier",
         .source = {"kuusi"},
         .target = {"six"},
         .codes = "",
         .at = 1,
         .cls = 1},
        {},
        5},
       818},
      {{{.what = "'juha pekka' typed in lower case makes the tracked possessive 'his'",
         .source = {"juha-pekka"},
         .target = {"juha pekka"},
         .codes = "",
         .at = 1,
         .cls = 2},
        {.tracked = "her"}},
       819,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.TrackedPossessive), "his"); }},
      {{{.what = "'olevat' read as 'be' after a noun leaves no slot",
         .source = {"talossa", "olevat"},
         .target = {"house", "be"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house",
         .codes_out = "01",
         .flag_out = 1}},
       821},
      {{{.what = "'from the beginning' after a verb is the name 'vessels'",
         .source = {"lähti", "aluksista"},
         .target = {"left", "from the beginning"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "left|vessels"},
        {.previous_class = 3},
        2},
       822},
      {{{.what = "'impact on' before a separator is 'impact'",
         .source = {"vaikutus", "nyt"},
         .target = {"impact on"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "impact"}},
       823,
       [](State& st) { st.setTokenAt(2, u", "); }},
      {{{.what = "a genitive 'frozen' is a genitive modifier",
         .source = {"jäätyneen"},
         .target = {"frozen"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .genitives = {1}},
        {},
        5},
       824},
      {{{.what = "'don't' is the negation",
         .source = {"älä"},
         .target = {"don't"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .codes_out = "78",
         .flag_out = 1}},
       825},
      {{{.what = "'he' for the Finnish 'He' is 'they'",
         .source = {"He"},
         .target = {"he"},
         .codes = "",
         .at = 1,
         .cls = 29,
         .words_out = "they"}},
       826},
      {{{.what = "'threat' with 'from' takes 'of'",
         .source = {"uhasta"},
         .target = {"threat"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .pending_out = "of"},
        {.pending = "from", .headword = "uhka"}},
       827},
      {{{.what = "'command' with 'from' is an 'order' with 'on'",
         .source = {"käskystä"},
         .target = {"command"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "order",
         .pending_out = "on"},
        {.pending = "from", .headword = "käsky"}},
       828},
      {{{.what = "'don't' before a participle is 'haven't'",
         .source = {"emme", "tehneet"},
         .target = {"we don't", "done"},
         .codes = "78",
         .at = 3,
         .cls = 3,
         .words_out = "we haven't|done"},
        {.verb_form = 2}},
       829},
      {{{.what = "'doesn't' before a participle is 'hasn't'",
         .source = {"ei", "tehnyt"},
         .target = {"he doesn't", "done"},
         .codes = "78",
         .at = 3,
         .cls = 3,
         .words_out = "he hasn't|done"},
        {.verb_form = 2}},
       829},
      {{{.what = "'got' with 'aikaan' two words on is the past of 'bring about'",
         .source = {"sai", "paljon", "aikaan"},
         .target = {"got"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "bring about"},
        {},
        3},
       840,
       nullptr,
       [](const State& st) {
         EXPECT_EQ(st.VerbForm, 1);
         EXPECT_EQ(ToUtf8(st.tokenAt(5)), "");
       }},
      {{{.what = "'got' alone is the past of 'get'",
         .source = {"sai", "kirjeen"},
         .target = {"got"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "get"},
        {},
        3},
       841,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.VerbForm, 1); }},
      {{{.what = "'himself' after a tracked 'their' is 'themselves'",
         .source = {"itse"},
         .target = {"himself"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "themselves"},
        {.tracked = "their"}},
       844},
      {{{.what = "'jotka' makes the tracked possessive 'their'",
         .source = {"jotka"},
         .target = {"which"},
         .codes = "",
         .at = 1,
         .cls = 9}},
       845,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.TrackedPossessive), "their"); }},
      {{{.what = "'and is not' splits into 'and' and a negation slot",
         .source = {"eikä"},
         .target = {"and is not"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "and|is not",
         .codes_out = "8878",
         .flag_out = 1}},
       848},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace kelvor
