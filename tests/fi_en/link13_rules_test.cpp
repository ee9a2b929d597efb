#include "fi_en/link13/link13_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link13Case = testing::LinkRuleCase;

// The link's runs without the call of the next link.
bool RunLink13Rules(State& s) {
  using namespace fien;
  return Link13OpeningRules(s) || Link13GenitivePhraseRules(s) ||
         Link13HyphenAndGenitiveJoinRules(s) || Link13NameAndNumberRules(s) ||
         Link13InfinitiveAndParticipleRules(s) || Link13WordSenseAndGenitiveRules(s) ||
         Link13PhraseMergeRules(s) || Link13NegatedPerfectAndBeRules(s) ||
         Link13GenitiveOpeningRules(s) || Link13VerbFormRules(s) ||
         Link13InnerBlockAndPassiveRules(s) || Link13WordFixRules(s) ||
         Link13BeAgreementRules(s) || Link13GenitivePairAndSenseRules(s) ||
         Link13ClauseAndNegationRules(s) || Link13ClosingRules(s);
}

class Link13Test : public testing::FiEnHelperTest {
 protected:
  void Run(const Link13Case& m) {
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kLink13Proc, .rules = RunLink13Rules});
  }
};

// An article that opens the noun before a noun with a case preposition
// ("saw the house in ...") is absorbed; a previous slot that is only an
// article has no noun after its article and keeps its code.
TEST_F(Link13Test, ArticleLedNounBeforeAPrepositionalNoun) {
  const Link13Case cases[] = {
      {{{.what = "the noun before opens with 'the'",
         .source = {"näki", "talon", "puutarhassa"},
         .target = {"saw", "the house", "garden"},
         .codes = "0301",
         .at = 5,
         .cls = 1,
         .codes_out = "0388"},
        {.pending = "in"}},
       509,
       nullptr,
       nullptr,
       fien::Link13GenitiveOpeningRules},
      {{{.what = "the slot before is the one word 'the'",
         .source = {"näki", "sen", "puutarhassa"},
         .target = {"saw", "the", "garden"},
         .codes = "0301",
         .at = 5,
         .cls = 1,
         .codes_out = "0301"},
        {.pending = "in"}},
       -509,
       nullptr,
       nullptr,
       fien::Link13GenitiveOpeningRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, OpeningJoinsAndCodes) {
  const Link13Case cases[] = {
      {{{.what = "a capitalised word after a comma joins the noun before it",
         .source = {"talo", "Helsinki"},
         .target = {"house", "Helsinki"},
         .codes = "01",
         .at = 3,
         .cls = 2,
         .words_out = "house, Helsinki",
         .codes_out = "01",
         .flag_out = 1}},
       101,
       [](State& st) { st.setSlotAt(2, u", "); }},
      {{{.what = "a lower-case word after the comma is not joined",
         .source = {"talo", "kaupunki"},
         .target = {"house", "city"},
         .codes = "01",
         .at = 3,
         .cls = 1}},
       -101,
       [](State& st) { st.setSlotAt(2, u", "); },
       nullptr,
       fien::Link13OpeningRules},
      {{{.what = "a noun that opens the sentence takes the code and its genitive mark",
         .source = {"talon"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .genitives = {1},
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "g1"}},
       110},
      {{{.what = "'during the year' takes the year number and consumes it",
         .source = {"vuoden", "2015", "aikana"},
         .target = {"during the year"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "during the year 2015",
         .codes_out = "88",
         .flag_out = 1,
         .source_index_out = 3}},
       112},
      {{{.what = "a base-form verb two words after a modal is coded as it stands",
         .source = {"voi", "hän", "tulla"},
         .target = {"can", "he", "come"},
         .codes = "9501",
         .at = 5,
         .cls = 3,
         .words_out = "can|he|come",
         .codes_out = "950103",
         .flag_out = 1}},
       114},
      {{{.what = "a genitive before 'in the hands' becomes 'in the hands of'",
         .source = {"poliisin", "käsissä"},
         .target = {"police", "in the hands"},
         .codes = "01",
         .at = 3,
         .genitives = {1},
         .words_out = "in the hands of police",
         .codes_out = "01",
         .flag_out = 1}},
       126,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.genitive(0), 0); }},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, DoBecomesHaveBeforeAPastParticiple) {
  const Link13Case cases[] = {
      {{{.what = "'do not' before a past participle becomes 'have not'",
         .source = {"ei", "mennyt"},
         .target = {"do not", "go"},
         .codes = "78",
         .at = 3,
         .cls = 3},
        {.verb_form = 2}},
       13505,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.slot(-2), u"have not"); },
       fien::Link13GenitivePhraseRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, HyphenAndGenitiveJoins) {
  const Link13Case cases[] = {
      {{{.what = "a case preposition heading the first word becomes its pending preposition",
         .source = {"talosta"},
         .target = {"from the house"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .codes_out = "01",
         .flag_out = 1,
         .pending_out = "from",
         .marks_out = "pr"}},
       203,
       nullptr,
       nullptr,
       fien::Link13HyphenAndGenitiveJoinRules},
      {{{.what = "the modifier placement that finished the word ends it: nothing codes it again",
         .source = {"talossa", "pihassa"},
         .target = {"in the house", "in the yard"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 9,
         .flag_out = 1}},
       203,
       nullptr,
       nullptr,
       fien::Link13HyphenAndGenitiveJoinRules},
      {{{.what = "a participle phrase goes behind its noun, set off by a comma",
         .source = {"talossa", "asuva", "mies"},
         .target = {"in the house", "using", "man"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}, {3, "va"}},
         .words_out = "man being used in the house",
         .codes_out = "88",
         .flag_out = 1}},
       206,
       [](State& st) {
         st.setTokenAt(6, u" ");
         st.setTokenAt(7, u"on");
         st.SourceTokenCount = 7;
       },
       [](const State& st) { EXPECT_EQ(st.token(1), u", "); }},
      {{{.what = "the comma of a participle phrase never overwrites the final mark",
         .source = {"talossa", "asuva", "mies"},
         .target = {"in the house", "using", "man"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}, {3, "va"}},
         .words_out = "man being used in the house",
         .flag_out = 1}},
       206,
       [](State& st) {
         st.setTokenAt(6, u".");
         st.SourceTokenCount = 6;
       },
       [](const State& st) { EXPECT_EQ(st.token(1), u"."); }},
      {{{.what = "a genitive with a different preposition: its words move, its slot empties",
         .source = {"talon", "katolla", "seinällä"},
         .target = {"house", "roof", "wall"},
         .codes = "0101",
         .at = 5,
         .marks = {{1, "g1"}, {3, "pr"}},
         .previous_pending = "on",
         .codes_out = "8888"},
        {.pending = "in"}},
       221,
       nullptr,
       [](const State& st) {
         EXPECT_EQ(st.slotAt(1), u"roof of the house");
         EXPECT_EQ(st.slotAt(3), u"");
       },
       fien::Link13HyphenAndGenitiveJoinRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, NamesNumbersAndGenderWords) {
  const Link13Case cases[] = {
      {{{.what = "'grandfather' makes the antecedent masculine",
         .source = {"isoisä"},
         .target = {"grandfather"},
         .codes = "",
         .at = 1}},
       1209,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.TrackedPossessive, u"his"); },
       fien::Link13NameAndNumberRules},
      {{{.what = "'husband' makes the antecedent masculine, not feminine",
         .source = {"aviomies"},
         .target = {"husband"},
         .codes = "",
         .at = 1}},
       -1208,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.TrackedPossessive, u"his"); },
       fien::Link13NameAndNumberRules},
      {{{.what = "a number and its thousands group become one number",
         .source = {"12", "500"},
         .target = {"12"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .words_out = "12500",
         .source_index_out = 3}},
       1205,
       nullptr,
       nullptr,
       fien::Link13NameAndNumberRules},
      {{{.what = "'be' after a negation word and a noun becomes 'is not'",
         .source = {"ei", "talo", "olla"},
         .target = {"not", "house", "be big"},
         .codes = "7801",
         .at = 5,
         .cls = 3,
         .words_out = "|house|is not big",
         .codes_out = "880103",
         .flag_out = 1}},
       1218},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, InfinitivesAndWordSenses) {
  const Link13Case cases[] = {
      {{{.what = "'to' before a dictionary-form verb after an absorbed word",
         .source = {"halu", "lähteä"},
         .target = {"wish", "leave"},
         .codes = "88",
         .at = 3,
         .cls = 3,
         .words_out = "wish|to leave",
         .codes_out = "8803",
         .flag_out = 1},
        {.headword = "lähteä"}},
       301},
      {{{.what = "'much' before a plural noun becomes 'a lot of'",
         .source = {"paljon", "autoja"},
         .target = {"much", "cars"},
         .codes = "05",
         .at = 3,
         .words_out = "a lot of cars",
         .codes_out = ""},
        {.plural = 1}},
       318,
       nullptr,
       nullptr,
       fien::Link13InfinitiveAndParticipleRules},
      {{{.what = "'calculated' before a number is 'fell'",
         .source = {"laski", "5", "prosenttia"},
         .target = {"calculated"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .words_out = "fell"}},
       323,
       nullptr,
       nullptr,
       fien::Link13InfinitiveAndParticipleRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, MergesNegatedPerfectsAndAgreement) {
  const Link13Case cases[] = {
      {{{.what = "a number followed by 'ja' takes 'and' into its slot",
         .source = {"3", "ja", "4"},
         .target = {"3", "and"},
         .codes = "05",
         .at = 3,
         .cls = 9,
         .words_out = "3 and",
         .codes_out = "05",
         .flag_out = 1}},
       408,
       nullptr,
       nullptr,
       fien::Link13PhraseMergeRules},
      {{{.what = "the second number joins the slot of '3 and'",
         .source = {"3", "ja", "4"},
         .target = {"3 and", "4"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .from = 5,
         .words_out = "3 and 4",
         .codes_out = "05",
         .flag_out = 1}},
       407,
       nullptr,
       nullptr,
       fien::Link13PhraseMergeRules},
      {{{.what = "'no' after 'ei' before a past participle is 'has not'",
         .source = {"talo", "ei", "mennyt"},
         .target = {"house", "no", "go"},
         .codes = "0178",
         .at = 5,
         .cls = 3},
        {.verb_form = 2}},
       40603,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.slotAt(3), u"has not"); },
       fien::Link13PhraseMergeRules},
      {{{.what = "a final ' is' is split off into a slot of its own, not doubled",
         .source = {"talo", "on"},
         .target = {"house is"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "house|is",
         .codes_out = "8895",
         .flag_out = 1}},
       428,
       nullptr,
       nullptr,
       fien::Link13NegatedPerfectAndBeRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, PassivesAndVerbForms) {
  const Link13Case cases[] = {
      {{{.what = "a past passive in -iin after a plural word: 'were'",
         .source = {"talot", "rakennettiin"},
         .target = {"houses", "was built"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .previous_plural = 1,
         .words_out = "houses|were built",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"}},
       516},
      {{{.what = "'did' and its verb: the verb is held",
         .source = {"hän", "teki"},
         .target = {"he", "did go"},
         .codes = "29",
         .at = 3,
         .cls = 9,
         .words_out = "he|did",
         .codes_out = "2988",
         .flag_out = 1}},
       544,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.HeldVerb, u"go"); },
       fien::Link13VerbFormRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, InnerBlockSection) {
  const Link13Case cases[] = {
      {{{.what = "the previous word's number is restored when saved for this word",
         .source = {"talot", "ovat"},
         .target = {"houses", "xyz"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .previous_plural = 0}},
       604,
       [](State& st) {
         st.SavedPreviousPlural = 1;
         st.SavedPreviousPluralIndex = 3;
       },
       [](const State& st) { EXPECT_EQ(st.PreviousPluralFlag, 1); },
       fien::Link13InnerBlockAndPassiveRules},
      {{{.what = "a number saved for an earlier word is not restored",
         .source = {"talot", "ja", "auto"},
         .target = {"houses", "and", "xyz"},
         .codes = "0188",
         .at = 5,
         .cls = 9,
         .previous_plural = 0}},
       -604,
       [](State& st) {
         st.SavedPreviousPlural = 1;
         st.SavedPreviousPluralIndex = 1;
       },
       [](const State& st) { EXPECT_EQ(st.PreviousPluralFlag, 0); },
       fien::Link13InnerBlockAndPassiveRules},
      {{{.what = "the first word moved to slot 1 leaves no code behind",
         .source = {"xyz"},
         .target = {"", "word"},
         .codes = "88",
         .at = 3,
         .cls = 9,
         .from = 1,
         .words_out = "word",
         .codes_out = ""}},
       603,
       nullptr,
       nullptr,
       fien::Link13InnerBlockAndPassiveRules},
      {{{.what = "a passive participle after a singular noun: 'has been'",
         .source = {"talo", "rakennettu"},
         .target = {"house", "go"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|has been gone",
         .codes_out = "0103",
         .flag_out = 1},
        {.verb_form = 3}},
       618},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, WordFixesRunTwice) {
  const Link13Case cases[] = {
      {{{.what = "'well' before an adjective becomes 'really'",
         .source = {"hyvin", "iso"},
         .target = {"well", "big"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "really big",
         .codes_out = "05",
         .flag_out = 1}},
       629,
       nullptr,
       nullptr,
       fien::Link13WordFixRules},
      {{{.what = "the second run joins 'well' with the 'many' the first run made",
         .source = {"hyvin", "monen"},
         .target = {"well", "several"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "really many",
         .codes_out = "05",
         .flag_out = 1}},
       640,
       nullptr,
       nullptr,
       fien::Link13WordFixRules},
      {{{.what = "an intensifier with a pending word joins its adjective between the runs",
         .source = {"niin", "iso"},
         .target = {"so", "big"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "so big",
         .codes_out = ""},
        {.pending = "in"}},
       641,
       nullptr,
       nullptr,
       fien::Link13WordFixRules},
      {{{.what = "a 'se' translation drops out with its separator",
         .source = {"talo", "se"},
         .target = {"house", "se"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "house",
         .codes_out = "01",
         .flag_out = 1}},
       651,
       nullptr,
       nullptr,
       fien::Link13WordFixRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link13Test, AgreementOfBeAndNegation) {
  const Link13Case cases[] = {
      {{{.what = "a pending 'they' before 'be' becomes 'they are'",
         .source = {"ovat"},
         .target = {"be happy"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .pending_out = "they are"},
        {.pending = "they"}},
       712,
       nullptr,
       nullptr,
       fien::Link13BeAgreementRules},
      {{{.what = "a leading 'not' stands in its own slot; the verb moves on",
         .source = {"talo", "ei"},
         .target = {"house", "not go"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|not|go",
         .codes_out = "0178"}},
       754,
       nullptr,
       nullptr,
       fien::Link13ClauseAndNegationRules},
      {{{.what = "'has' goes into a slot of its own before a Finnish past participle",
         .source = {"talo", "kaatunut"},
         .target = {"house", "fallen"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|has|fallen",
         .codes_out = "0195"},
        {.verb_form = 2}},
       747,
       nullptr,
       nullptr,
       fien::Link13ClauseAndNegationRules},
      {{{.what = "'does not' with a present verb takes the negation word in",
         .source = {"hän", "ei", "mene"},
         .target = {"he", "not", "go"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||does not go",
         .codes_out = "298803",
         .flag_out = 1}},
       811,
       nullptr,
       nullptr,
       fien::Link13ClosingRules},
      {{{.what = "a final ' on' goes as a whole word only",
         .source = {"riippuu"},
         .target = {"depends only on"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .words_out = "depends only"}},
       809,
       [](State& st) {
         st.setTokenAt(2, u".");
         st.SourceTokenCount = 2;
       },
       nullptr,
       fien::Link13ClosingRules},
      {{{.what = "a noun, 'and' and a noun become one slot",
         .source = {"kissa", "ja", "koira"},
         .target = {"cat", "and", "dog"},
         .codes = "0188",
         .at = 5,
         .words_out = "cat and dog",
         .codes_out = ""}},
       823,
       nullptr,
       nullptr,
       fien::Link13ClosingRules},
  };
  for (const auto& c : cases) Run(c);
}

}  // namespace
}  // namespace kelvor
