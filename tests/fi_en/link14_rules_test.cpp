#include "fi_en/link14/link14_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link14Case = testing::LinkRuleCase;

// The link's runs without the call of the next link: a word no rule ended
// keeps its state, so the table can look at it.
bool RunLink14Rules(State& s) {
  using namespace fien;
  Link14Locals l;
  return Link14NegationAndAgoRules(s, l) || Link14FinalVerbAndQuestionRules(s, l) ||
         Link14NumeralAndPossessiveRules(s, l) || Link14PerfectAndCoordinationRules(s, l) ||
         Link14ParticipleAndNumberRules(s, l) || Link14HeldVerbAndPossessionRules(s, l) ||
         Link14FixedWordAndSharedPrepositionRules(s, l) || Link14NumberAndAuxiliaryRules(s, l) ||
         Link14GenitiveNameRules(s, l) || Link14NounPhraseRules(s, l) ||
         Link14PhraseMoveRules(s, l) || Link14ClosingRules(s, l);
}

class Link14Test : public testing::FiEnHelperTest {
 protected:
  void Run(const Link14Case& m) {
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kLink14Proc, .rules = RunLink14Rules});
  }
};

TEST_F(Link14Test, NegationAgoQuestionsAndCoordination) {
  const Link14Case cases[] = {
      {{{.what = "'not' is the negation",
         .source = {"talo", "ei"},
         .target = {"house", "not"},
         .codes = "01",
         .at = 3,
         .cls = 78,
         .codes_out = "0178",
         .flag_out = 1}},
       101},
      {{{.what = "a unit of time before 'sitten' is a span ago, and 'sitten' is consumed",
         .source = {"Hän", "tuli", "vuosi", "sitten"},
         .target = {"he", "came", "year"},
         .codes = "2903",
         .at = 5,
         .cls = 1,
         .words_out = "he|came|year ago",
         .source_index_out = 7}},
       103},
      {{{.what = "a question opening with 'does' takes the noun and the held verb",
         .source = {"toimiiko", "auto"},
         .target = {"does", "car"},
         .codes = "95",
         .at = 3,
         .cls = 1,
         .words_out = "does the car work",
         .codes_out = "95",
         .flag_out = 1}},
       106,
       [](State& st) { st.HeldVerb = u"work"; }},
      {{{.what = "a genitive after a verb and its noun: the X's Y",
         .source = {"näki", "pojan", "koiran"},
         .target = {"saw", "boy", "dog"},
         .codes = "0301",
         .at = 5,
         .marks = {{3, "g1"}},
         .cls = 1,
         .words_out = "saw|the boy's dog",
         .codes_out = "0301",
         .flag_out = 1}},
       113},
      {{{.what = "a hyphenated first member joins the coordination, coded once later",
         .source = {"koti", "ja", "ulkomaat"},
         .target = {"home-", "and", "abroad"},
         .codes = "0188",
         .at = 5,
         .cls = 1,
         .words_out = "home- and abroad",
         .codes_out = "01",
         .flag_out = 1}},
       102,
       [](State& st) { st.setTokenAt(2, u"- "); }},
      {{{.what = "a Roman numeral after a name joins it in capitals",
         .source = {"Kaarle", "v", "kuoli"},
         .target = {"Charles", "v"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "Charles V",
         .codes_out = "01",
         .flag_out = 1}},
       120},
      {{{.what = "a subject pronoun of a wh-question gets 'will' after the question word",
         .source = {"Missä", "sinä", "?"},
         .target = {"where", "you"},
         .codes = "87",
         .at = 3,
         .cls = 29,
         .words_out = "where will|you"}},
       139},
      {{{.what = "a figure after a noun is a numeral",
         .source = {"talo", "5"},
         .target = {"house", "5"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .codes_out = "0105",
         .flag_out = 1,
         .marks_out = "  Nu"}},
       144},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link14Test, SentenceFinalVerbGoesInFrontOfItsObject) {
  const Link14Case cases[] = {
      {{{.what = "a genitive-accusative object and the verb",
         .source = {"Auton", "ostin"},
         .target = {"car", "bought"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .genitives = {1},
         .words_out = "bought the car",
         .codes_out = "01",
         .flag_out = 1}},
       125},
      {{{.what = "an object, a subject pronoun and the verb",
         .source = {"Auton", "minä", "ostin"},
         .target = {"car", "I", "bought"},
         .codes = "0129",
         .at = 5,
         .cls = 3,
         .words_out = "I bought the car",
         .codes_out = "01",
         .flag_out = 1}},
       126},
      {{{.what = "an object, a Finnish negative verb and the verb",
         .source = {"Autoa", "en", "osta"},
         .target = {"car", "not", "buy"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "does not buy the car",
         .codes_out = "01",
         .flag_out = 1}},
       127},
      {{{.what = "a verb in a long vowel after a noun is an -ing form, not a final past verb",
         .source = {"Auton", "ostaa"},
         .target = {"car", "buy"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .genitives = {1},
         .words_out = "car|buying",
         .codes_out = "0103",
         .flag_out = 1}},
       123},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link14Test, NumeralsFirstWordsAndTrackedPossessive) {
  const Link14Case cases[] = {
      {{{.what = "the first noun before a lower-case word is coded alone",
         .source = {"Talo", "on"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .codes_out = "01",
         .flag_out = 1}},
       208},
      {{{.what = "'grandfather' makes the tracked possessive 'his'",
         .source = {"vanha", "isoisä"},
         .target = {"old", "grandfather"},
         .codes = "05",
         .at = 3,
         .cls = 5},
        {.tracked = "her"}},
       212,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.TrackedPossessive), "his"); }},
      {{{.what = "'and' is coded as absorbed",
         .source = {"talo", "ja"},
         .target = {"house", "and"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .codes_out = "0188",
         .flag_out = 1}},
       216},
      {{{.what = "the Finnish 'he' is 'they'",
         .source = {"talo", "he"},
         .target = {"house", "he"},
         .codes = "01",
         .at = 3,
         .cls = 29,
         .words_out = "house|they"}},
       221},
      {{{.what = "a number word with a pending preposition is placed and recorded",
         .source = {"talo", "kolmessa"},
         .target = {"house", "three"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "house|in three",
         .codes_out = "0105",
         .flag_out = 1},
        {.pending = "in"}},
       425,
       nullptr,
       [](const State& st) { EXPECT_EQ(FiEn(st).NumberSlot, 3); }},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link14Test, YearsSeOpeningsPossessionAndAuxiliaries) {
  const Link14Case cases[] = {
      {{{.what = "'vuoteen' after a number: for N years, and the word leaves no output",
         .source = {"2010", "vuoteen"},
         .target = {"2010", "year"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "for 2010 years",
         .codes_out = "05",
         .flag_out = 1}},
       323},
      {{{.what = "a sentence opening with 'Se' and a noun in its base form",
         .source = {"Se", "talo"},
         .target = {"it", "house"},
         .codes = "29",
         .at = 3,
         .cls = 1,
         .words_out = "the house",
         .codes_out = "01",
         .flag_out = 1},
        {.headword = "talo"}},
       330},
      {{{.what = "an adessive owner before 'on' has, and 'on' is consumed",
         .source = {"isolla", "talolla", "on", "katto"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "big|house has",
         .source_index_out = 5},
        {.pending = "on"},
        8},
       341},
      {{{.what = "the sentence's only noun, then a verb pending 'is being'",
         .source = {"talo", "maalataan", "nyt", "."},
         .target = {"house", "paint"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|is being painted",
         .codes_out = "0103",
         .flag_out = 1},
        {.pending = "is being", .verb_form = 2}},
       420},
      {{{.what = "a singular noun after an auxiliary gets its article",
         .source = {"on", "talo"},
         .target = {"is", "house"},
         .codes = "95",
         .at = 3,
         .cls = 1,
         .codes_out = "9501",
         .flag_out = 1}},
       444},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link14Test, NounPhrasesCoordinationAndClosingRules) {
  const Link14Case cases[] = {
      {{{.what = "a noun before 'ja' that the look-ahead does not join is coded as a noun",
         .source = {"näin", "kissan", "ja", "koiran"},
         .target = {"saw", "cat"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "saw|cat",
         .codes_out = "0301",
         .flag_out = 1}},
       612,
       [](State& st) { st.setTokenAt(4, u", "); }},
      {{{.what = "the tracked possessive before a modifier and its noun: one slot, one code",
         .source = {"iso", "talonsa"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "his big house",
         .codes_out = "05",
         .flag_out = 1},
        {.pending = "his", .tracked = "his"}},
       622},
      {{{.what = "'Joka' with a capital mid-sentence is the given name, not 'which'",
         .source = {"tapasin", "Joka"},
         .target = {"met", "Which"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "met|Joka"},
        {},
        2},
       530},
      {{{.what = "an extended preposition after a verb places the previous word again",
         .source = {"kaupungissa", "keskellä"},
         .target = {"city", "middle"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 1,
         .flag_out = 1},
        {.pending = "in the middle of", .previous_class = 3}},
       542},
      {{{.what = "a noun subject and a present verb in -vät: the progressive",
         .source = {"lapset", "leikkivät"},
         .target = {"children", "play"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "children|are playing",
         .codes_out = "0103",
         .flag_out = 1}},
       723},
      {{{.what = "a first noun before a capitalised word is coded alone",
         .source = {"Talo", "Helsingissä"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .codes_out = "01",
         .flag_out = 1}},
       806},
      {{{.what = "a translation ending in ' is' gives 'is' a slot of its own",
         .source = {"talo", "kestää"},
         .target = {"house", "strong is"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "house|strong|is",
         .codes_out = "018895",
         .flag_out = 1}},
       834},
  };
  for (const auto& c : cases) Run(c);
}

// A modifier and its noun after a prepositional phrase go in front of it;
// the joined slot takes one code (the modifier's is dropped).
TEST_F(Link14Test, PhraseMovedBehindTheNounKeepsOneCode) {
  testing::BuildTailCase(s, {{.what = "",
                              .source = {"kaupungissa", "iso", "talo"},
                              .target = {"in the city", "big", "house"},
                              .codes = "0105",
                              .at = 5,
                              .marks = {{1, "pr"}},
                              .cls = 1}});
  fien::Link14Locals l;
  EXPECT_TRUE(fien::Link14PhraseMoveRules(s, l));
  EXPECT_EQ(testing::LiveWords(s), "big house in the city");
  EXPECT_EQ(ToUtf8(s.CodeString), "88");
  EXPECT_TRUE(WordFinished(s));
}

// "Missä se on?": "it" and the sentence-final "on" give "it is"; the final
// mark moves in as the separator after "it", and the sentence ends there.
// The subject pronoun of the wh-question has already given the question
// word its "will", and the closing rules split the "is" into a slot of its
// own.
TEST_F(Link14Test, ItBeforeTheFinalOnKeepsTheQuestionMark) {
  const Link14Case cases[] = {
      {{{.what = "'on' right after 'it' at the end of the sentence",
         .source = {"Missä", "se", "on"},
         .target = {"where", "it"},
         .codes = "87",
         .at = 3,
         .cls = 29,
         .words_out = "where will|it|is",
         .codes_out = "878895",
         .flag_out = 1}},
       403,
       [](State& st) {
         st.setTokenAt(6, u"?");
         st.SourceTokenCount = 6;
       },
       [](const State& st) {
         EXPECT_EQ(ToUtf8(st.tokenAt(4)), "?");
         EXPECT_EQ(st.SourceTokenCount, 4);
       }},
      {{{.what = "a word between 'it' and the final 'on' keeps the sentence whole",
         .source = {"Missä", "se", "kirja", "on"},
         .target = {"where", "it"},
         .codes = "87",
         .at = 3,
         .cls = 29,
         .words_out = "where will|it"}},
       -403,
       [](State& st) {
         st.setTokenAt(8, u"?");
         st.SourceTokenCount = 8;
       },
       [](const State& st) { EXPECT_EQ(st.SourceTokenCount, 8); }},
  };
  for (const auto& c : cases) Run(c);
}

// A pending preposition that extends the previous word's: the previous word
// is placed again, and the code string keeps one code per finished word.
TEST_F(Link14Test, ExtendedPrepositionKeepsOneCodePerWord) {
  Run({{{.what = "'in' then 'in the middle of'",
         .source = {"kaupungissa", "keskellä"},
         .target = {"city", "middle"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 1,
         .flag_out = 1},
        {.pending = "in the middle of"}},
       324});
}

// The word goes on when the participle sub-list declines it.
TEST_F(Link14Test, DeclinedParticipleDoesNotEndTheWord) {
  Run({{{.what = "participle pattern the sub-list declines",
         .source = {"mies", "näki", "koiran", "kissan"},
         .target = {"man", "saw", "dog", "cat"},
         .codes = "010301",
         .at = 7,
         .marks = {{1, "g1"}, {3, "pp"}, {5, "g1"}},
         .cls = 1,
         .words_out = "man|saw|dog|cat"},
        {.plural = 1}},
       422,
       nullptr});
}

}  // namespace
}  // namespace kelvor
