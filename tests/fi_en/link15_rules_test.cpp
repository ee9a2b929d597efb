#include "fi_en/link15/link15_rules.h"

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

using Link15Case = testing::LinkRuleCase;

// The link's runs without the call of the next link.
bool RunLink15Rules(State& s) {
  using namespace fien;
  return Link15ProgressiveAndPronounRules(s) || Link15GenitiveJoinRules(s) ||
         Link15GenitivePhraseRules(s) || Link15PrepositionAndNameRules(s) ||
         Link15InfinitiveAndGenitiveRules(s) || Link15QuantityAndPhraseRules(s) ||
         Link15AuxiliaryAndPronounRules(s) || Link15QuantityAndIntensifierRules(s) ||
         Link15PossessiveAndGenitiveRules(s) || Link15TrackedPossessiveAndFixRules(s) ||
         Link15PhraseOrderRules(s) || Link15AgreementAndWordFixRules(s) ||
         Link15PossessiveAndPassiveRules(s) || Link15NumberAndSenseRules(s) ||
         Link15HeldVerbAndGenitiveRules(s) || Link15PostpositionAndPhraseRules(s);
}

class Link15Test : public testing::FiEnHelperTest {
 protected:
  void Run(const Link15Case& m) {
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kLink15Proc, .rules = RunLink15Rules});
  }
};

TEST_F(Link15Test, ProgressiveJoinsAndAdpositions) {
  const Link15Case cases[] = {
      {{{.what = "two nouns with the same preposition become one phrase",
         .source = {"talossa", "puutarhassa"},
         .target = {"in the house", "garden"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 1,
         .words_out = "in the house garden",
         .codes_out = "01",
         .flag_out = 1},
        {.pending = "in"}},
       111},
      {{{.what = "a noun after the tracked possessive: 'the roof of house'",
         .source = {"talon", "katto"},
         .target = {"house", "roof"},
         .codes = "01",
         .at = 3,
         .previous_pending = "its",
         .cls = 1,
         .words_out = "the roof of house",
         .codes_out = "88",
         .flag_out = 1}},
       128},
      {{{.what = "an adposition goes in front of its noun with 'the'",
         .source = {"talon", "takana"},
         .target = {"house", "behind"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "behind the house",
         .codes_out = "88",
         .flag_out = 1}},
       133},
      {{{.what = "a -massa verb after a modifier is the progressive",
         .source = {"iso", "juoksemassa"},
         .target = {"big", "run"},
         .codes = "05",
         .at = 3,
         .cls = 3,
         .words_out = "big|is running",
         .codes_out = "0588",
         .flag_out = 1}},
       619},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link15Test, GenitivePhrasesAndNumbers) {
  const Link15Case cases[] = {
      {{{.what = "genitive, adjective and noun: 'old roof of the house'",
         .source = {"talon", "vanha", "katto"},
         .target = {"house", "old", "roof"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "old roof of the house",
         .codes_out = "01",
         .flag_out = 1}},
       203},
      {{{.what = "a noun after a genitive goes in front of it: 'roof of the house'",
         .source = {"iso", "talon", "katto"},
         .target = {"big", "house", "roof"},
         .codes = "0501",
         .at = 5,
         .marks = {{3, "g1"}},
         .cls = 1,
         .words_out = "big|roof of the house",
         .codes_out = "0501",
         .flag_out = 1},
        {},
        -1},
       602,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.SourceTokens[6]), ", "); }},
      {{{.what = "a group of thousands joins its number",
         .source = {"10", "000"},
         .target = {"10", "000"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "10000",
         .codes_out = "05",
         .flag_out = 1}},
       219},
      {{{.what = "a decade in figures is a genitive noun",
         .source = {"talo", "1990-luku"},
         .target = {"house", "1990s"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .codes_out = "0101",
         .flag_out = 1,
         .marks_out = "  g1"}},
       306},
      {{{.what = "a figure modifier after a verb is a quantity",
         .source = {"on", "5"},
         .target = {"is", "5"},
         .codes = "03",
         .at = 3,
         .cls = 5,
         .codes_out = "0305",
         .flag_out = 1,
         .marks_out = "  Nu"}},
       323},
      {{{.what = "'even' before a figure: 'as much as 12'",
         .source = {"talo", "jopa", "12"},
         .target = {"house", "even", "12"},
         .codes = "03",
         .at = 3,
         .cls = 5,
         .words_out = "house|as much as 12",
         .codes_out = "0305",
         .flag_out = 1,
         .source_index_out = 5}},
       422},
      {{{.what = "'lasta' after a numeral: 'two children' in the numeral's slot",
         .source = {"kaksi", "lasta"},
         .target = {"two", "child"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "Nu"}},
         .cls = 1,
         .words_out = "two children",
         .codes_out = "01",
         .flag_out = 1},
        {},
        2},
       433,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.TrackedPossessive), "their"); }},
      {{{.what = "month, day number and 'päivänä': 'on the 5. of may'",
         .source = {"syntyi", "toukokuun", "5.", "päivänä"},
         .target = {"bore", "may", "5.", "day"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "bore|on the 5. of may",
         .codes_out = "03",
         .source_index_out = 7}},
       516},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link15Test, PossessivesAndFixedWords) {
  const Link15Case cases[] = {
      {{{.what = "a preposition goes in front of a possessive phrase",
         .source = {"hänen", "talossaan"},
         .target = {"his house", "garden"},
         .codes = "01",
         .at = 3,
         .previous_pending = "from",
         .cls = 1,
         .words_out = "in his house garden",
         .codes_out = "01",
         .flag_out = 1},
        {.pending = "in"}},
       518},
      {{{.what = "'his' for a female antecedent is 'her'",
         .source = {"talo", "hänen"},
         .target = {"house", "his"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "house|her",
         .codes_out = "0198",
         .flag_out = 1},
        {.tracked = "her"}},
       630},
      {{{.what = "a surname spelt like the verb 'purra' stays a name",
         .source = {"talo", "Purra"},
         .target = {"house", "bite"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|Purra"},
        {},
        2},
       216,
       nullptr,
       nullptr,
       fien::Link15GenitivePhraseRules},
      {{{.what = "the first name 'Onni' is not 'luck'",
         .source = {"talo", "Onni"},
         .target = {"house", "luck"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "house|Onni"}},
       338,
       nullptr,
       nullptr,
       fien::Link15QuantityAndPhraseRules},
      {{{.what = "the first name 'Satu' is not the common noun",
         .source = {"talo", "Satu"},
         .target = {"house", "fairy tale"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "house|Satu"},
        {},
        2},
       504,
       nullptr,
       nullptr,
       fien::Link15PossessiveAndGenitiveRules},
      {{{.what = "'can' after a negation word is 'cannot', the negation's slot emptied",
         .source = {"minä", "en", "voi"},
         .target = {"I", "not", "can"},
         .codes = "2978",
         .at = 5,
         .cls = 95,
         .words_out = "I||cannot",
         .codes_out = "2988"}},
       734,
       nullptr,
       nullptr,
       fien::Link15NumberAndSenseRules},
      {{{.what = "an adposition of several words goes in front of its noun, comma after",
         .source = {"talon", "edessä", "on"},
         .target = {"house", "in front of", "is"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "in front of the house",
         .codes_out = "88",
         .flag_out = 1}},
       840,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.SourceTokens[4]), ", "); },
       fien::Link15PostpositionAndPhraseRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link15Test, AuxiliariesIntensifiersAndObjects) {
  const Link15Case cases[] = {
      {{{.what = "an intensifier and a participle become one modifier, still to be coded",
         .source = {"pahasti", "vaurioitunut"},
         .target = {"badly", "damage"},
         .codes = "05",
         .at = 3,
         .cls = 3,
         .words_out = "badly damaged",
         .codes_out = ""},
        {.pending = "in", .verb_form = 2},
        5},
       428,
       nullptr,
       nullptr,
       fien::Link15QuantityAndIntensifierRules},
      {{{.what = "a question word before a noun takes 'does'",
         .source = {"Mitä", "auto", "?"},
         .target = {"What", "car"},
         .codes = "87",
         .at = 3,
         .cls = 1,
         .words_out = "What does|car"}},
       507,
       nullptr,
       nullptr,
       fien::Link15PossessiveAndGenitiveRules},
      {{{.what = "'sitä' before a verb: the object follows it",
         .source = {"sitä", "tee"},
         .target = {"it", "do"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "do it",
         .codes_out = ""}},
       724,
       nullptr,
       nullptr,
       fien::Link15PossessiveAndPassiveRules},
  };
  for (const auto& c : cases) Run(c);
}

// The rule list after this link compares the headword with the source word:
// the link leaves the key of the entry without the ";" of a dictionary key.
TEST_F(Link15Test, HeadwordLeavesTheLinkWithoutTheKeysSemicolon) {
  testing::BuildTailCase(s, {{.what = "",
                              .source = {"iso", "talo"},
                              .target = {"big", "house"},
                              .codes = "05",
                              .at = 3,
                              .cls = 1},
                             {.headword = "talo;"}});
  s.EntryHead = u"talo;";
  RuleLink15(s);
  EXPECT_EQ(ToUtf8(s.Headword), "talo");
  EXPECT_TRUE(WordFinished(s));
}

// "pois" ending the sentence is the particle of "carry": the source word
// before the final mark is emptied, so that it gives no word of its own.
TEST_F(Link15Test, FinalPoisIsTakenIntoCarry) {
  const Link15Case cases[] = {
      {{{.what = "'carry' with a sentence-final 'pois'",
         .source = {"hän", "kantoi", "pois"},
         .target = {"he", "carry", "pois"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|carry away"}},
       302,
       [](State& s) {
         s.setTokenAt(6, u".");
         s.SourceTokenCount = 6;
       },
       [](const State& s) {
         EXPECT_EQ(ToUtf8(s.tokenAt(5)), "");
         EXPECT_EQ(ToUtf8(s.tokenAt(6)), ".");
       },
       fien::Link15InfinitiveAndGenitiveRules},
      {{{.what = "'pois' elsewhere in the sentence leaves 'carry'",
         .source = {"hän", "kantoi", "pois", "talosta"},
         .target = {"he", "carry", "pois", "house"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|carry"}},
       -302,
       nullptr,
       nullptr,
       fien::Link15InfinitiveAndGenitiveRules},
  };
  for (const auto& c : cases) Run(c);
}

// Only the trailing " for" or " of" of the previous slot goes; one inside
// the phrase belongs to it.
TEST_F(Link15Test, OnlyTheTrailingPrepositionIsRemoved) {
  const Link15Case cases[] = {
      {{{.what = "' of' at the end of the previous slot",
         .source = {"talon", "vuotaa"},
         .target = {"the roof of the house of", "leak"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "the roof of the house|leak"}},
       318,
       nullptr,
       nullptr,
       fien::Link15InfinitiveAndGenitiveRules},
      {{{.what = "' for' at the end of the previous slot",
         .source = {"odotus", "lähteä"},
         .target = {"waiting for the bus for", "leave"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "waiting for the bus|leave"},
        {.pending = "to"}},
       314,
       nullptr,
       nullptr,
       fien::Link15InfinitiveAndGenitiveRules},
  };
  for (const auto& c : cases) Run(c);
}

// The misspelt intensifier of the list is the English "extremely".
TEST_F(Link15Test, ExtremelyBeforeAPendingPrepositionMarksAGenitive) {
  const Link15Case c = {{{.what = "'extremely' two back is taken as a genitive modifier",
                          .source = {"erittäin", "talossa"},
                          .target = {"Extremely", "house"},
                          .codes = "05",
                          .at = 3,
                          .cls = 1,
                          .marks_out = "g1  "},
                         {.pending = "in"}},
                        722,
                        nullptr,
                        [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); },
                        fien::Link15PossessiveAndPassiveRules};
  Run(c);
}

// The previous word's possessive is taken over only when the join happens: a
// rule that finds nothing leaves no trace.
TEST_F(Link15Test, PreviousPendingWordStaysWhenNoPossessiveJoinHappens) {
  const Link15Case c = {{{.what = "a two-word previous slot that opens with no possessive",
                          .source = {"isosta", "talosta"},
                          .target = {"the big house", "garden"},
                          .codes = "01",
                          .at = 3,
                          .previous_pending = "from",
                          .cls = 1,
                          .words_out = "the big house|garden"},
                         {.pending = "in"}},
                        -518,
                        nullptr,
                        [](const State& s) { EXPECT_EQ(ToUtf8(s.PreviousPendingWord), "from"); },
                        fien::Link15PossessiveAndGenitiveRules};
  Run(c);
}

// A word no participle clause takes goes on past the participle rules.
TEST_F(Link15Test, WordWithoutParticipleClauseGoesOnAtTheParticipleRules) {
  const Link15Case c = {{{.what = "noun, verb, noun: no participle clause",
                          .source = {"talo", "seisoo", "katto"},
                          .target = {"house", "stand", "roof"},
                          .codes = "0103",
                          .at = 5,
                          .cls = 1,
                          .words_out = "house|stand|roof"}},
                        313,
                        nullptr,
                        nullptr,
                        fien::Link15InfinitiveAndGenitiveRules};
  Run(c);
}

// A word that no rule of the link would leave uncoded: the emptied "n" and a
// verb that takes "is not" keep the codes in step with their slots.
TEST_F(Link15Test, WordsEndedWithEmptiedSlotsStillTakeTheirCode) {
  const Link15Case cases[] = {
      {{{.what = "a lone 'n' is emptied and coded as absorbed",
         .source = {"talo", "n"},
         .target = {"house", "n"},
         .codes = "01",
         .at = 3,
         .cls = 2,
         .words_out = "house| ",
         .codes_out = "0188",
         .flag_out = 1}},
       73102,
       nullptr,
       nullptr,
       fien::Link15NumberAndSenseRules},
      {{{.what = "a negated passive participle with 'is' pending",
         .source = {"talo", "ei", "tehty"},
         .target = {"house", "not", "carried out"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "house||is not carried out",
         .codes_out = "018803",
         .flag_out = 1},
        {.pending = "is", .verb_form = 2}},
       810,
       nullptr,
       nullptr,
       fien::Link15HeldVerbAndGenitiveRules},
  };
  for (const auto& c : cases) Run(c);
}

}  // namespace
}  // namespace kelvor
