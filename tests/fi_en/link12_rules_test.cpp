#include "fi_en/link12/link12_rules.h"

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

using Link12Case = testing::LinkRuleCase;

// The link's runs without the call of the next link: a word no rule ended
// keeps its state, so the table can look at it.
bool RunLink12Rules(State& s) {
  using namespace fien;
  return Link12ClassCodeRules(s) || Link12InfinitiveAndGenitiveRules(s) ||
         Link12NegatedPerfectRules(s) || Link12QuestionArticleRules(s) ||
         Link12PartOfAndNumberRules(s) || Link12ModalInfinitiveRules(s) ||
         Link12CasePrepositionRules(s) || Link12AgeAndPronounRules(s) || Link12WordFixRules(s) ||
         Link12SentenceOpeningRules(s) || Link12AdverbAndNameRules(s) ||
         Link12QuantityWordRules(s) || Link12AdverbPlacementRules(s) ||
         Link12VerbAfterVerbRules(s) || Link12ComparisonRules(s) || Link12AgreementRules(s) ||
         Link12AuxiliaryRewriteRules(s);
}

class Link12Test : public testing::FiEnHelperTest {
 protected:
  void Run(const Link12Case& m) {
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kLink12Proc, .rules = RunLink12Rules});
  }
};

TEST_F(Link12Test, OpeningCodesAWordByItsClass) {
  const Link12Case cases[] = {
      {{{.what = "a slot that is exactly 'not' is the negation",
         .source = {"talo", "ei"},
         .target = {"house", "not"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .codes_out = "0178",
         .flag_out = 1}},
       101},
      {{{.what = "a plain singular noun",
         .source = {"iso", "talo"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .codes_out = "0501",
         .flag_out = 1}},
       106},
      {{{.what = "a past verb is conjugated and its pending word put before it",
         .source = {"talo", "kaatui"},
         .target = {"house", "go"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "house|it went",
         .codes_out = "0103",
         .flag_out = 1},
        {.pending = "it", .verb_form = 1}},
       107},
      {{{.what = "a translation carrying its article is coded as a noun",
         .source = {"talo", "jotain"},
         .target = {"house", "the thing"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .codes_out = "0101",
         .flag_out = 1}},
       111},
      {{{.what = "'another' is not an article: the modifier is coded later",
         .source = {"talo", "toinen"},
         .target = {"house", "another"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .codes_out = "0105",
         .flag_out = 1}},
       -109},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link12Test, MergesAndInfinitives) {
  const Link12Case cases[] = {
      {{{.what = "a genitive noun and a plural noun join",
         .source = {"talon", "katot"},
         .target = {"house", "roofs"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .genitives = {1},
         .words_out = "house roofs",
         .codes_out = "01",
         .flag_out = 1},
        {.plural = 1}},
       218},
      {{{.what = "'to' before a verb after an absorbed word",
         .source = {"halu", "lähteä"},
         .target = {"wish", "leave"},
         .codes = "88",
         .at = 3,
         .cls = 3,
         .words_out = "wish|to leave",
         .codes_out = "8803",
         .flag_out = 1},
        {.headword = "lähteä"}},
       201},
      {{{.what = "no 'to' once the sentence holds a negation",
         .source = {"ei", "halu", "lähteä"},
         .target = {"not", "wish", "leave"},
         .codes = "7888",
         .at = 5,
         .cls = 3},
        {.headword = "lähteä"}},
       -201},
      {{{.what = "pending 'in' and a noun: 'in the house'",
         .source = {"asun", "talossa"},
         .target = {"live", "house"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "live|in the house",
         .codes_out = "0301",
         .flag_out = 1,
         .marks_out = "  pr"},
        {.pending = "in", .plural = 0}},
       704},
      {{{.what = "pending 'in' and a name takes no 'the'",
         .source = {"asun", "Helsingissä"},
         .target = {"live", "Helsinki"},
         .codes = "03",
         .at = 3,
         .cls = 2,
         .words_out = "live|in Helsinki",
         .codes_out = "0301",
         .flag_out = 1},
        {.pending = "in"}},
       704},
      {{{.what = "pending 'in' and a month: capitalised, no 'the'",
         .source = {"tulen", "toukokuussa"},
         .target = {"come", "may"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "come|in May",
         .codes_out = "0301",
         .flag_out = 1},
        {.pending = "in"}},
       704},
      {{{.what = "an approximation and an age: 'aged almost 40'",
         .source = {"lähes", "40-vuotias"},
         .target = {"almost", "40-year-old"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "aged almost 40",
         .codes_out = "05",
         .flag_out = 1}},
       807},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link12Test, AuxiliarySlotTakesANegationOnlyFromANegatedClause) {
  // The last run alone: earlier runs build the plain perfect themselves.
  auto* last_run = &fien::Link12AuxiliaryRewriteRules;
  const Link12Case cases[] = {
      {{{.what = "affirmative: 'is' before a participle becomes 'has', nothing negated",
         .source = {"hän", "on", "syönyt"},
         .target = {"he", "is", "eaten"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|has|eaten",
         .codes_out = "2995",
         .pending_out = ""},
        {.verb_form = 2}},
       1702,
       nullptr,
       nullptr,
       last_run},
      {{{.what = "affirmative: no pending 'has not'",
         .source = {"hän", "on", "syönyt"},
         .target = {"he", "is", "eaten"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .pending_out = ""},
        {.verb_form = 2}},
       -1705,
       nullptr,
       nullptr,
       last_run},
      {{{.what = "a negated auxiliary hands 'has not' to the participle",
         .source = {"hän", "ei", "syönyt"},
         .target = {"he", "is not", "eaten"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he||eaten",
         .codes_out = "2988",
         .pending_out = "has not"},
        {.verb_form = 2}},
       1705,
       nullptr,
       nullptr,
       last_run},
      {{{.what = "a negation word still coded: 'can' becomes 'cannot', the word retired",
         .source = {"hän", "on", "ei", "voi"},
         .target = {"he", "is", "not", "can"},
         .codes = "299578",
         .at = 7,
         .cls = 3,
         .words_out = "he|||cannot ",
         .codes_out = "29888888",
         .flag_out = 1}},
       1707,
       nullptr,
       nullptr,
       last_run},
      {{{.what = "affirmative 'can' stays",
         .source = {"hän", "on", "voi"},
         .target = {"he", "is", "can"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|is|can"}},
       -1707,
       nullptr,
       nullptr,
       last_run},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link12Test, PronounsFollowTheTrackedGender) {
  const Link12Case cases[] = {
      {{{.what = "'he said' for a woman becomes 'she said'",
         .source = {"talo", "sanoi"},
         .target = {"house", "he said"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "house|she said"},
        {.tracked = "her"}},
       1715},
      {{{.what = "'him' for a group becomes 'them'",
         .source = {"talo", "näki"},
         .target = {"house", "saw him"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "house|saw them"},
        {.tracked = "their"}},
       1766},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link12Test, ThatNotSplitsIntoTwoCodedSlots) {
  testing::BuildTailCase(s, {{.what = "",
                              .source = {"talo", "ettei"},
                              .target = {"house", "that not"},
                              .codes = "01",
                              .at = 3,
                              .cls = 8}});
  EXPECT_TRUE(RunLink12Rules(s));
  EXPECT_EQ(testing::LiveWords(s), "house|that|not");
  EXPECT_EQ(ToUtf8(s.CodeString), "018878");
  EXPECT_TRUE(WordFinished(s));
}

}  // namespace
}  // namespace kelvor
