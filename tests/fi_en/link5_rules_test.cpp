#include "fi_en/link5/link5_rules.h"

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

// One run of link 5's rules, called as the link calls it.
using RuleRun = std::function<bool(State&)>;

using Link5Case = testing::LinkRuleCase;

class Link5RulesTest : public testing::FiEnHelperTest {
 protected:
  void Run(const RuleRun& run, const Link5Case& m) {
    testing::RunLinkRuleCase(s, m, {.rules = run});
  }

  fien::Link5Call call;
};

// The quantity noun in the slot before the current noun, as the steps leave
// it, and the number and pending word of the current noun.
struct QuantityCase {
  const char* what;
  const char* before;
  int plural;
  int genitive;
  const char* codes;
  const char* before_out;
  int plural_out;
  const char* pending_out;
};

TEST_F(Link5RulesTest, QuantityNounsTakeOf) {
  const QuantityCase cases[] = {
      {"a quantity noun alone", "group", 0, 0, "01", "group of", 1, ""},
      {"'part' alone takes 'of' once", "part", 0, 0, "01", "part of", 1, ""},
      {"the second word before a plural noun", "the majority", 1, 0, "01", "the majority of", 1,
       ""},
      {"the second word before a singular noun", "the majority", 0, 0, "01", "the majority", 0, ""},
      {"only all the words after the first count", "a large majority", 1, 0, "01",
       "a large majority", 1, ""},
      {"'part' ending a phrase before a singular noun", "the biggest part", 0, 0, "01",
       "the biggest part of", 1, ""},
      {"'couple' only counts alone", "a couple", 1, 0, "01", "a couple", 1, ""},
      {"'lot' needs a word before it", "lot", 0, 0, "01", "lot", 0, ""},
      {"'a lot'", "a lot", 0, 0, "01", "a lot of", 1, ""},
      {"'in parts' gives the noun 'of' and takes one itself", "in parts", 0, 0, "01", "in parts of",
       1, "of"},
      {"a genitive noun is no measured thing", "group", 0, 1, "01", "group", 0, ""},
      {"not after an auxiliary and a modifier", "group", 0, 0, "9505", "group", 0, ""},
      {"a phrase already ending in 'of' is left alone", "group of", 0, 0, "01", "group of", 0, ""},
  };
  for (const QuantityCase& q : cases) {
    const std::string codes = q.codes;
    const int at = static_cast<int>(codes.size()) + 1;
    std::vector<std::string_view> target(static_cast<size_t>(at / 2 + 1), "word");
    target[target.size() - 2] = q.before;
    target.back() = "people";
    std::vector<std::string_view> source(target.size(), "sana");
    TailCase c{{.what = q.what,
                .source = source,
                .target = target,
                .codes = q.codes,
                .at = at,
                .genitives = q.genitive ? std::vector<int>{at} : std::vector<int>{}},
               {.plural = q.plural}};
    testing::BuildTailCase(s, c);
    InsertQuantityOf(s);
    EXPECT_EQ(Slot(at - 2), q.before_out) << q.what;
    EXPECT_EQ(s.PluralFlag, q.plural_out) << q.what;
    EXPECT_EQ(ToUtf8(s.PendingWord), q.pending_out) << q.what;
    EXPECT_EQ(s.TargetIndex, at) << q.what;
    EXPECT_EQ(testing::CodesOf(s), q.codes) << q.what;
  }
}

TEST_F(Link5RulesTest, ParticipleAttributesGoBehindTheirNoun) {
  const RuleRun run = [&](State& st) { return fien::Link5VerbFormRules(st, call); };
  const Link5Case cases[] = {
      {{{.what = "an opening phrase: 'man living in the city'",
         .source = {"kaupungissa", "asuva", "mies", "nauraa"},
         .target = {"in the city", "living", "man"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}, {3, "va"}},
         .words_out = "man living in the city",
         .codes_out = "88",
         .flag_out = 1,
         .marks_out = "  "}},
       117},
      {{{.what = "further into the sentence the earlier codes stay",
         .source = {"se", "kaupungissa", "asuva", "mies", "nauraa"},
         .target = {"it", "in the city", "living", "man"},
         .codes = "010105",
         .at = 7,
         .marks = {{3, "pr"}, {5, "va"}},
         .words_out = "it|man living in the city",
         .codes_out = "0188",
         .flag_out = 1,
         .marks_out = "    "}},
       117,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.tokenAt(8)), ", "); }},
  };
  for (const Link5Case& m : cases) Run(run, m);
}

TEST_F(Link5RulesTest, NegationWordGoesIntoTheVerbPhrase) {
  const Link5Case have{{{.what = "'would have' after a negation word: 'would not have'",
                         .source = {"hän", "ei", "olisi"},
                         .target = {"he", "not", "would have"},
                         .codes = "2978",
                         .at = 5,
                         .cls = 3,
                         .codes_out = "2988"}},
                       136,
                       nullptr,
                       [](const State& st) {
                         EXPECT_EQ(ToUtf8(st.slotAt(5)), "would not have");
                         EXPECT_EQ(ToUtf8(st.slotAt(3)), "");
                       }};
  Run([&](State& st) { return fien::Link5VerbFormRules(st, call); }, have);
  const Link5Case present{{{.what = "a present verb after a negation word: 'does not'",
                            .source = {"hän", "ei", "laula"},
                            .target = {"he", "not", "sing"},
                            .codes = "2978",
                            .at = 5,
                            .cls = 3,
                            .codes_out = "298803",
                            .flag_out = 1}},
                          226,
                          nullptr,
                          [](const State& st) {
                            EXPECT_EQ(ToUtf8(st.slotAt(5)), "does not  sing");
                            EXPECT_EQ(ToUtf8(st.slotAt(3)), "");
                          }};
  Run([&](State& st) { return fien::Link5CoordinationDateRules(st, call); }, present);
}

TEST_F(Link5RulesTest, AdessiveOwnerHasOrHad) {
  const Link5Case cases[] = {
      {{{.what = "'isällä oli': the past consumes 'oli'",
         .source = {"nyt", "isällä", "oli", "auto"},
         .target = {"now", "father"},
         .codes = "09",
         .at = 3,
         .words_out = "now|father had",
         .codes_out = "0988",
         .flag_out = 1,
         .source_index_out = 5},
        {.pending = "with"}},
       601},
      {{{.what = "a singular noun without the verb after it is left alone",
         .source = {"nyt", "isällä", "auto"},
         .target = {"now", "father"},
         .codes = "09",
         .at = 3,
         .words_out = "now|father"},
        {.pending = "with"}},
       -601},
  };
  for (const Link5Case& m : cases)
    Run([&](State& st) { return fien::Link5AdpositionModalRules(st); }, m);
  const Link5Case plural{{{.what = "a plural owner before 'on': 'cats have'",
                           .source = {"kissoilla", "on", "koira"},
                           .target = {"cat"},
                           .codes = "",
                           .at = 1,
                           .words_out = "cats have",
                           .codes_out = "88",
                           .flag_out = 1,
                           .source_index_out = 3},
                          {.pending = "with", .plural = 1}},
                         538};
  Run([&](State& st) { return fien::Link5ProgressivePossessionRules(st); }, plural);
}

TEST_F(Link5RulesTest, SplitsAndCoordinatedGenitivesKeepOneCodePerWord) {
  const Link5Case split{{{.what = "'we are': the pronoun is finished, the verb goes on",
                          .source = {"olemme", "täällä"},
                          .target = {"we are"},
                          .codes = "",
                          .at = 1,
                          .cls = 3,
                          .words_out = "we|are",
                          .codes_out = "29"},
                         {},
                         95},
                        719};
  Run([&](State& st) { return fien::Link5NameSenseRules(st); }, split);
  const Link5Case and_not{{{.what = "'and not' becomes 'and' and a negation word",
                            .source = {"kissat", "eikä"},
                            .target = {"cats", "and not"},
                            .codes = "01",
                            .at = 3,
                            .cls = 9,
                            .words_out = "cats|and|not",
                            .codes_out = "018878",
                            .flag_out = 1}},
                          831};
  Run([&](State& st) { return fien::Link5NumberJoinRules(st); }, and_not);
  const Link5Case genitives{
      {{.what = "a possessive, 'and' and a genitive: only the codes at the end become one",
        .source = {"minun", "ja", "hänen", "veljensä", "ja", "siskonsa"},
        .target = {"my", "and", "his brother's", "and", "sister's"},
        .codes = "98889888",
        .at = 9,
        .genitives = {9},
        .words_out = "my|and|his brother's and sister's",
        .codes_out = "988801",
        .flag_out = 1,
        .marks_out = "    g1"}},
      902};
  Run([&](State& st) { return fien::Link5ClosingRules(st); }, genitives);
}

TEST_F(Link5RulesTest, ModifierAfterTheFirstNounIsCodedAsAModifier) {
  const Link5Case modifier{
      {{.what = "'kahvi kuuma': the adjective after the noun ends as a modifier",
        .source = {"kahvi", "kuuma"},
        .target = {"coffee", "hot"},
        .codes = "01",
        .at = 3,
        .cls = kClassModifier,
        .words_out = "coffee|hot",
        .codes_out = "0105",
        .flag_out = 1}},
      909};
  Run([&](State& st) { return fien::Link5ClosingRules(st); }, modifier);
}

}  // namespace
}  // namespace kelvor
