// The rules of link 6 and its two sub-rules on sentence fixtures: which rule
// fires, what the slots, codes and marks become, and that a finished word
// leaves one code per finished slot.
#include "fi_en/link6/link6_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "fi_en/fi_en_state.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link6Case = testing::LinkRuleCase;

class Link6RulesTest : public testing::FiEnHelperTest {
 protected:
  // Runs a run of rules (true when it ended the word) on the case.
  void Run(const Link6Case& m, const std::function<bool(State&)>& rules) {
    testing::RunLinkRuleCase(s, m, {.rules = rules});
  }

  // Runs a sub-rule; true when it answered that it finished the word.
  static bool Tested(State& state, Finish (*sub_rule)(State&)) {
    return sub_rule(state) != Finish::kGoOn;
  }
};

TEST_F(Link6RulesTest, NounCoordination) {
  const auto coordination = [](State& st) { return Tested(st, TranslateNounCoordination); };
  const Link6Case cases[] = {
      {{{.what = "a plural noun before 'ja': 'cats and', the conjunction consumed",
         .source = {"kissat", "ja", "koirat"},
         .target = {"cat"},
         .codes = "",
         .at = 1,
         .words_out = "cats and",
         .codes_out = "01",
         .flag_out = 1,
         .source_index_out = 3},
        {.plural = 1}},
       2},
      {{{.what = "'tai' gives 'or', after the pending preposition",
         .source = {"talossa", "tai", "autossa"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .words_out = "in house or",
         .codes_out = "01",
         .flag_out = 1},
        {.pending = "in"}},
       3},
      {{{.what = "a noun after a written 'and' is merged and goes on",
         .source = {"kissat", "koirat"},
         .target = {"cats and", "dogs"},
         .codes = "01",
         .at = 3,
         .words_out = "cats and dogs",
         .codes_out = ""}},
       4},
      {{{.what = "two phrases with 'with' around 'and': the preposition is probed alone, the "
                 "conjunction joins the first and the second is linked to it",
         .source = {"kissan", "ja", "koiran"},
         .target = {"with the cat", "and", "with the dog"},
         .codes = "0188",
         .at = 5,
         .cls = 9,
         .words_out = "with the cat and|with the dog",
         .codes_out = "0101",
         .flag_out = 1}},
       5},
      {{{.what = "phrases with different prepositions: only the conjunction joins",
         .source = {"talossa", "ja", "autolla"},
         .target = {"in the house", "and", "by the car"},
         .codes = "0188",
         .at = 5,
         .cls = 9,
         .words_out = "in the house and|by the car",
         .codes_out = "01"}},
       5},
      {{{.what = "a phrase of one word is no prepositional phrase",
         .source = {"talossa", "ja", "nyt"},
         .target = {"in the house", "and", "now"},
         .codes = "0188",
         .at = 5,
         .cls = 9,
         .words_out = "in the house|and|now",
         .codes_out = "0188"}},
       -5},
  };
  for (const auto& m : cases) Run(m, coordination);
}

TEST_F(Link6RulesTest, PossessivePhraseMerge) {
  const auto merge = [](State& st) { return Tested(st, MergePossessivePhrase); };
  const Link6Case cases[] = {
      {{{.what = "the repeated preposition and the determiner become the pending words",
         .source = {"talossa", "autossaan"},
         .target = {"house", "in his car"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 9,
         .words_out = "in his house car",
         .codes_out = "01",
         .flag_out = 1,
         .pending_out = "in his"}},
       -3},
      {{{.what = "no determiner after the preposition: only the preposition goes",
         .source = {"talossa", "autossa"},
         .target = {"house", "in the car"},
         .codes = "01",
         .at = 3,
         .previous_pending = "in",
         .cls = 9,
         .words_out = "house|the car",
         .codes_out = "01"}},
       3},
  };
  for (const auto& m : cases) Run(m, merge);
}

TEST_F(Link6RulesTest, NegationAndPossessiveOfTheFirstRun) {
  const auto rules = [](State& st) { return fien::Link6NegationMentionRules(st); };
  const Link6Case cases[] = {
      {{{.what = "a perfect after the negation word: 'has not' in its slot, absorbed",
         .source = {"hän", "ei", "mennyt"},
         .target = {"he", "not", "go"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he|has not |gone",
         .codes_out = "298803",
         .flag_out = 1},
        {.verb_form = 2, .headword = "mennä", .typed = "mennyt"}},
       120},
      {{{.what = "another verb after the negation word: 'does not' before it",
         .source = {"hän", "ei", "tee"},
         .target = {"he", "not", "make"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he||does not make",
         .codes_out = "298803",
         .flag_out = 1},
        {.headword = "tehdä"}},
       121},
      {{{.what = "'that not' is split into two coded slots",
         .source = {"ettei"},
         .target = {"that not"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "that|not",
         .codes_out = "8878",
         .flag_out = 1}},
       129},
      {{{.what = "a genitive before a noun: 'the dog's house', coded as a noun",
         .source = {"koiran", "talo"},
         .target = {"dog", "house"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .words_out = "dog's house",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "  "},
        {.headword = "talo"}},
       145},
      {{{.what = "after a plural owner the joint is an apostrophe alone",
         .source = {"koirien", "talo"},
         .target = {"dogs", "house"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .previous_plural = 1,
         .words_out = "dogs' house",
         .codes_out = "01",
         .flag_out = 1},
        {.headword = "talo"}},
       145},
  };
  for (const auto& m : cases) Run(m, rules);
}

TEST_F(Link6RulesTest, RulesThatEndTheWordWithTheirCode) {
  const Link6Case genitive_cases[] = {
      {{{.what = "a genitive after a noun is coded and marked, and ends there",
         .source = {"talo", "koiran"},
         .target = {"house", "dog"},
         .codes = "01",
         .at = 3,
         .genitives = {3},
         .words_out = "house|dog",
         .codes_out = "0101",
         .flag_out = 1,
         .marks_out = "  g1"},
        {.headword = "koira"}},
       321},
      {{{.what = "a pending preposition before a word with \"'s \" ends it with its code",
         .source = {"talossa", "Matin"},
         .target = {"house", "Matti's car"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "house|in Matti's car",
         .codes_out = "0101",
         .flag_out = 1},
        {.pending = "in"}},
       306},
  };
  for (const auto& m : genitive_cases)
    Run(m, [](State& st) { return fien::Link6GenitivePossessiveRules(st); });
  const Link6Case translative_cases[] = {
      {{{.what = "a translative after a genitive: 'to be' moves in front, the word ends",
         .source = {"koiran", "ystäväksi"},
         .target = {"dog", "to be friend"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 9,
         .codes_out = "0188",
         .flag_out = 1}},
       227},
      {{{.what = "after a word with no genitive mark the translative goes on uncoded",
         .source = {"talo", "ystäväksi"},
         .target = {"house", "to be friend"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .codes_out = "01"}},
       227},
  };
  for (const auto& m : translative_cases)
    Run(m, [](State& st) { return fien::Link6InfinitivePerfectRules(st); });
}

TEST_F(Link6RulesTest, NegatedPresentIsNoParticiple) {
  const Link6Case cases[] = {
      {{{.what = "a present after the negation word: 'does not' and no participle mark",
         .source = {"hän", "ei", "mene"},
         .target = {"he", "not", "go"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .codes_out = "298803",
         .flag_out = 1,
         .marks_out = "      "},
        {.headword = "mennä", .typed = "mene"}},
       -426},
  };
  // The first run ends such a word already; the fourth is reached only
  // when it did not, so it runs here on its own.
  for (const auto& m : cases) {
    Run(m, [](State& st) { return fien::Link6PrepositionNegationRules(st); });
    EXPECT_EQ(Slot(5), "does not go");
    EXPECT_EQ(Slot(3), "");
  }
}

TEST_F(Link6RulesTest, ClosingRules) {
  const auto rules = [](State& st) { return fien::Link6MergeClosingRules(st); };
  const Link6Case cases[] = {
      {{{.what = "'then' before a number is 'since'",
         .source = {"sitten", "2010"},
         .target = {"then"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "since"}},
       933},
      {{{.what = "'then' before a word stays",
         .source = {"sitten", "kotiin"},
         .target = {"then"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "then"}},
       -933},
      {{{.what = "'has been' after a plural subject is coded as a verb",
         .source = {"koirat", "olleet"},
         .target = {"dogs", "has been tired"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .previous_plural = 1,
         .words_out = "dogs|have been tired",
         .codes_out = "0103",
         .flag_out = 1}},
       914},
      {{{.what = "an -ing phrase with 'by' goes before its object, the joined slot absorbed",
         .source = {"talon", "myymällä"},
         .target = {"house", "by selling"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "by selling house",
         .codes_out = "88",
         .flag_out = 1}},
       910},
  };
  for (const auto& m : cases) Run(m, rules);
}

TEST_F(Link6RulesTest, FirstNameCompletionGoesOn) {
  s.FemaleFirstNames = u" liisa ";
  const Link6Case m{{{.what = "a first name before a capitalised word goes on",
                      .source = {"Liisa", "Virtanen"},
                      .target = {"Liisa"},
                      .codes = "",
                      .at = 1,
                      .cls = 9}},
                    706,
                    nullptr};
  Run(m, [](State& st) { return fien::Link6NameDateRules(st); });
}

TEST_F(Link6RulesTest, FirstMentionTakesAnArticleAfterAnAuxiliary) {
  const auto rules = [](State& st) { return fien::Link6NegationMentionRules(st); };
  const Link6Case cases[] = {
      {{{.what = "a noun met for the first time after 'is' takes its article",
         .source = {"se", "on", "talo"},
         .target = {"it", "is", "house"},
         .codes = "2995",
         .at = 5,
         .words_out = "it|is|a house",
         .codes_out = "299501",
         .flag_out = 1},
        {.headword = "talo"}},
       104,
       nullptr,
       [](const State& st) { EXPECT_TRUE(FiEn(st).RepeatedWords.Has(u"house")); }},
      {{{.what = "a noun already mentioned in the text takes none",
         .source = {"se", "on", "talo"},
         .target = {"it", "is", "house"},
         .codes = "2995",
         .at = 5,
         .words_out = "it|is|house"},
        {.headword = "talo"}},
       -104,
       [](State& st) { FiEn(st).RepeatedWords = u"*house*"; }},
  };
  for (const auto& m : cases) Run(m, rules);
}

}  // namespace
}  // namespace kelvor
