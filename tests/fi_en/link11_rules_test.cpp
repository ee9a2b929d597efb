#include "fi_en/link11/link11_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link11Case = testing::LinkRuleCase;

using LinkRun = bool (*)(State&);

class Link11RulesTest : public testing::FiEnHelperTest {
 protected:
  void Check(LinkRun run, const Link11Case& m) {
    s.CodeString.clear();
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    s.IngFormFlag = 0;
    s.PreviousVerbForm = 0;
    s.RuleFiredFlag = 0;
    testing::RunLinkRuleCase(s, m, {.rules = run});
  }
};

TEST_F(Link11RulesTest, OpeningMergesAndParticipleCall) {
  const Link11Case cases[] = {
      {{{.what = "a verb after a singular noun takes -s before a comma",
         .source = {"koira", "juoksee", "nyt"},
         .target = {"dog", "run"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "dog|runs",
         .codes_out = "0103",
         .flag_out = 1},
        {.headword = "juoksee"}},
       102,
       [](State& st) { st.SourceTokens[4] = u", "; }},
      {{{.what = "a Finnish participle of 'olla' leaves no word",
         .source = {"talossa", "oleva"},
         .target = {"in the house", "being"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "in the house",
         .codes_out = "01",
         .flag_out = 1}},
       125},
      {{{.what = "'up to' after 'At ...' turns it into 'until'",
         .source = {"Kymmenestä", "asti"},
         .target = {"At ten", "up to"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "until ten",
         .codes_out = "01",
         .flag_out = 1}},
       112},
      {{{.what = "a participle clause at the head of the sentence is rewritten",
         .source = {"talossa", "kasvanut", "hyvä", "puu"},
         .target = {"in the house", "grown", "good", "tree"},
         .codes = "010305",
         .at = 7,
         .marks = {{1, "pr"}, {3, "pt"}},
         .words_out = "good tree grown in the house",
         .codes_out = "88",
         .flag_out = 1}},
       116},
  };
  for (const auto& m : cases) Check(fien::Link11MergeGenitiveRules, m);
}

TEST_F(Link11RulesTest, ModalNegationAndPerfects) {
  const Link11Case cases[] = {
      {{{.what = "a modal takes the negation, whose word is emptied and absorbed",
         .source = {"hän", "ei", "voi"},
         .target = {"he", "not", "can"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||can not",
         .codes_out = "298895",
         .flag_out = 1},
        {.headword = "voi"}},
       214},
      {{{.what = "a modal in a sentence with no negation is an auxiliary",
         .source = {"hän", "voi"},
         .target = {"he", "can"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|can",
         .codes_out = "2995",
         .flag_out = 1},
        {.headword = "voi"}},
       215},
      {{{.what = "a base verb after a modal is a verb",
         .source = {"hän", "voi", "tulla"},
         .target = {"he", "can", "come"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|can|come",
         .codes_out = "299503",
         .flag_out = 1},
        {.headword = "tulla"}},
       216},
      {{{.what = "'be' with a negation earlier: 'has not'",
         .source = {"hän", "ei", "ole"},
         .target = {"he", "not", "be"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||has not",
         .codes_out = "298895",
         .flag_out = 1},
        {.headword = "olla"}},
       213},
      {{{.what = "a past participle after 'is' coded 95: 'has gone' in one slot",
         .source = {"hän", "on", "mennyt"},
         .target = {"he", "is", "go"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|has gone",
         .codes_out = "2903",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.verb_form = 2, .headword = "mennä"}},
       223},
      {{{.what = "a slot ending in ' do not' splits off its negation",
         .source = {"se", "ei"},
         .target = {"he", "it do not"},
         .codes = "29",
         .at = 3,
         .cls = 9,
         .words_out = "he|it|do not",
         .codes_out = "298878",
         .flag_out = 1}},
       208},
  };
  for (const auto& m : cases) Check(fien::Link11VerbNegationRules, m);
}

TEST_F(Link11RulesTest, CommaBeforeAModifierOnlyOverABlank) {
  const Link11Case cases[] = {
      {{{.what = "a modifier after a noun: the noun is absorbed, a comma before the modifier",
         .source = {"hinta", "korkea"},
         .target = {"price", "high"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "price|high",
         .codes_out = "88"}},
       218,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.slotAt(2)), ", "); }},
      {{{.what = "a bracket between them is kept",
         .source = {"hinta", "korkea"},
         .target = {"price", "high"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "price|high",
         .codes_out = "88"}},
       218,
       [](State& st) { st.TargetTokens[2] = u" ("; },
       [](const State& st) { EXPECT_EQ(ToUtf8(st.slotAt(2)), " ("); }},
  };
  for (const auto& m : cases) Check(fien::Link11VerbNegationRules, m);
}

TEST_F(Link11RulesTest, PerfectAuxiliaryAndPrepositions) {
  const Link11Case cases[] = {
      {{{.what = "the first auxiliary becomes 'has' and is absorbed, not the slot before the verb",
         .source = {"hän", "on", "kauan", "mennyt"},
         .target = {"he", "is", "long", "go"},
         .codes = "299505",
         .at = 7,
         .cls = 3,
         .words_out = "he|has|long|gone",
         .codes_out = "29880503",
         .flag_out = 1},
        {.verb_form = 2, .headword = "mennä"}},
       305},
      {{{.what = "a bare infinitive at the end of the sentence takes 'to'",
         .source = {"haluan", "tulla"},
         .target = {"i want", "come"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "i want|to come",
         .codes_out = "0303",
         .flag_out = 1},
        {.headword = "tulla"}},
       317},
      {{{.what = "a pending 'from' after a lower-case word: 'from the house'",
         .source = {"hän", "lähti", "talosta"},
         .target = {"he", "left", "house"},
         .codes = "2988",
         .at = 5,
         .words_out = "he|left|from the house",
         .codes_out = "298801",
         .flag_out = 1,
         .marks_out = "    pr"},
        {.pending = "from"}},
       328},
      {{{.what = "'ja' after a noun joins as ' and' and is consumed",
         .source = {"kissa", "ja", "koira"},
         .target = {"cat"},
         .codes = "",
         .at = 1,
         .words_out = "cat and",
         .codes_out = "",
         .source_index_out = 3}},
       323},
  };
  for (const auto& m : cases) Check(fien::Link11PerfectPrepositionRules, m);
}

TEST_F(Link11RulesTest, NounPhraseMerges) {
  const Link11Case cases[] = {
      {{{.what = "a prepositional phrase goes behind the noun phrase after it",
         .source = {"kaupungissa", "iso", "talo"},
         .target = {"in the city", "big", "house"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}},
         .words_out = "big house in the city",
         .codes_out = "88",
         .flag_out = 1,
         .marks_out = "  "}},
       412},
      {{{.what = "an intensifier and its adjective merge; one code is dropped, not two",
         .source = {"talo", "liian", "iso"},
         .target = {"house", "too", "big"},
         .codes = "0105",
         .at = 5,
         .cls = 5,
         .words_out = "house|too big",
         .codes_out = "01"},
        {.pending = "as"}},
       424},
      {{{.what = "'do' agrees with a singular noun after it",
         .source = {"tekeekö", "koira"},
         .target = {"do", "dog"},
         .codes = "95",
         .at = 3,
         .words_out = "does|dog"}},
       410},
  };
  for (const auto& m : cases) Check(fien::Link11NounPhraseMergeRules, m);
}

TEST_F(Link11RulesTest, GenitivePhrasesAndSubjects) {
  const Link11Case cases[] = {
      {{{.what = "a plural noun moves in front of 'is running', which agrees",
         .source = {"nyt", "juoksee", "koirat"},
         .target = {"now", "is running", "dogs"},
         .codes = "8803",
         .at = 5,
         .words_out = "now|dogs are running",
         .codes_out = "8888",
         .flag_out = 1,
         .marks_out = "    "},
        {.plural = 1}},
       532,
       [](State& st) { st.PreviousVerbForm = 2; },
       [](const State& st) {
         EXPECT_EQ(ToUtf8(st.slotAt(2)), ", ");
       }},
      {{{.what = "a previous slot that opens with neither 'is ' nor 'are ' is left alone",
         .source = {"nyt", "hyppii", "koirat"},
         .target = {"now", "island hopping", "dog"},
         .codes = "8803",
         .at = 5,
         .words_out = "now|island hopping|dog",
         .codes_out = "8803"}},
       532,
       [](State& st) { st.PreviousVerbForm = 2; }},
      {{{.what = "a genitive before a noun: 'door of the house'",
         .source = {"talon", "ovi", "on"},
         .target = {"house", "door"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .genitives = {1},
         .words_out = "door of the house",
         .codes_out = "88",
         .flag_out = 1}},
       503},
      {{{.what = "'per cent' after a number joins it",
         .source = {"15", "prosentin"},
         .target = {"15", "per cent"},
         .codes = "05",
         .at = 3,
         .genitives = {3},
         .words_out = "15 per cent",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "g1"}},
       515},
  };
  for (const auto& m : cases) Check(fien::Link11GenitivePhraseRules, m);
}

TEST_F(Link11RulesTest, NegationHandedOnAndBecome) {
  const Link11Case cases[] = {
      {{{.what = "a verb with the negation: 'does not' after a singular word",
         .source = {"hän", "ei", "juokse"},
         .target = {"he", "not", "run"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||does not run",
         .codes_out = "298888",
         .flag_out = 1},
        {.headword = "juosta"}},
       608},
      {{{.what = "a pending 'is' takes the negation; its word is absorbed",
         .source = {"se", "ei", "talossa"},
         .target = {"it", "not", "house"},
         .codes = "2978",
         .at = 5,
         .words_out = "it||house",
         .codes_out = "2988",
         .pending_out = "is not"},
        {.pending = "is"}},
       611},
      {{{.what = "'become' goes before an adverb in -sti; the participle keeps a verb code",
         .source = {"hän", "on", "nopeasti", "rikastunut"},
         .target = {"he", "is", "quickly", "become rich"},
         .codes = "299505",
         .at = 7,
         .cls = 3,
         .words_out = "he|has|become quickly|rich",
         .codes_out = "29950503",
         .flag_out = 1},
        {.verb_form = 2}},
       618},
      {{{.what = "'both' before a later 'että' is dropped and 'että' read as 'ja'",
         .source = {"sekä", "koira", "että", "kissa"},
         .target = {"both"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "",
         .codes_out = "",
         .flag_out = 1}},
       626,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.tokenAt(5)), "ja"); }},
  };
  for (const auto& m : cases) Check(fien::Link11NumeralNegationRules, m);
}

TEST_F(Link11RulesTest, CoordinationPerfectAndMonths) {
  const Link11Case cases[] = {
      {{{.what = "'it is' splits into a pronoun and an auxiliary",
         .source = {"se", "on"},
         .target = {"it is"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "it|is",
         .codes_out = "2995",
         .flag_out = 1}},
       725},
      {{{.what = "an auxiliary 'are' earlier becomes 'have' for a past participle",
         .source = {"he", "ovat", "hyvin", "menneet"},
         .target = {"they", "are", "well", "go"},
         .codes = "299505",
         .at = 7,
         .cls = 3,
         .words_out = "they|have|well|go",
         .codes_out = "298805"},
        {.verb_form = 2, .headword = "mennä"},
        -1},
       706},
      {{{.what = "a month before 'lopulle saakka' takes 'until the end of'",
         .source = {"maaliskuun", "lopulle", "saakka"},
         .target = {"march"},
         .codes = "",
         .at = 1,
         .words_out = "until the end of march",
         .source_index_out = 5},
        {},
        8},
       810},
      {{{.what = "a noun before '(' joins the previous slot",
         .source = {"talo", "(", "koti"},
         .target = {"house", "home"},
         .codes = "01",
         .at = 3,
         .words_out = "house (home",
         .codes_out = "01",
         .flag_out = 1}},
       836,
       [](State& st) { st.TargetTokens[2] = u" ( "; }},
  };
  for (int i = 0; i < 2; ++i) Check(fien::Link11CoordinationPerfectRules, cases[i]);
  for (int i = 2; i < 4; ++i) Check(fien::Link11MonthPossessiveRules, cases[i]);
}

TEST_F(Link11RulesTest, ClosingRules) {
  const Link11Case cases[] = {
      {{{.what = "'and not' splits into 'and' and a negation of its own",
         .source = {"kissa", "eikä"},
         .target = {"cat", "and not"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "cat|and|not",
         .codes_out = "018878",
         .flag_out = 1}},
       938},
      {{{.what = "a subject pronoun is coded 29",
         .source = {"hän"},
         .target = {"she"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "she",
         .codes_out = "29",
         .flag_out = 1}},
       929},
  };
  for (const auto& m : cases) Check(fien::Link11PronounAuxiliaryRules, m);

  const Link11Case closing[] = {
      {{{.what = "a quantity noun takes 'of'",
         .source = {"osa", "talosta"},
         .target = {"part"},
         .codes = "",
         .at = 1,
         .words_out = "part of",
         .codes_out = "05",
         .flag_out = 1},
        {},
        5},
       1001},
      {{{.what = "the participle sub-list is called with the flag cleared: a 1 left by an "
                 "earlier helper does not end the word",
         .source = {"talo", "kasvoi", "hyvä", "puu"},
         .target = {"house", "grew", "good", "tree"},
         .codes = "010305",
         .at = 7,
         .words_out = "house|grew|good|tree",
         .codes_out = "010305"}},
       1021,
       [](State& st) { st.RuleFiredFlag = 1; }},
      {{{.what = "a number and a partitive noun: '3 houses' in one slot",
         .source = {"3", "taloa"},
         .target = {"3", "house"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "Nu"}},
         .words_out = "3 houses",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "  "},
        {.headword = "talo"}},
       1025},
      {{{.what = "'take' with 'together' is 'clash'; the second verb of the sentence is taken",
         .source = {"he", "menivät", "ja", "ottivat", "yhteen"},
         .target = {"they", "went", "and", "take", "together"},
         .codes = "29038803",
         .at = 9,
         .cls = 9,
         .words_out = "they|went|and|clash",
         .codes_out = "29038803",
         .flag_out = 1}},
       1018},
  };
  for (const auto& m : closing) Check(fien::Link11ClosingRules, m);
}

}  // namespace
}  // namespace kelvor
