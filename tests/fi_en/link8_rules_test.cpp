#include "fi_en/link8/link8_rules.h"

#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

using Link8Case = testing::LinkEndsCase;

class Link8RulesTest : public testing::FiEnHelperTest {
 protected:
  void Build(const Link8Case& c) {
    testing::BuildTailCase(s, c.tail);
    s.PreviousHeadword.clear();
    if (c.extra) c.extra(s);
  }
  void RunAll(std::initializer_list<Link8Case> cases, bool (*group)(State&)) {
    for (const auto& c : cases) {
      Build(c);
      testing::ExpectLinkEnds(s, c, group(s));
    }
  }
};

// The verb after an English object pronoun: moved in front of it in the
// present, the pronoun made a subject with "be" in the past.
TEST_F(Link8RulesTest, ObjectPronounReordering) {
  struct Case {
    const char* what;
    const char* pronoun;
    int verb_form;
    const char* words;
    const char* codes;
  };
  const Case cases[] = {
      {"a present verb goes before its object", "me", 0, "see me", ""},
      {"the list test is exact: a capital pronoun stays", "Me", 0, "Me|see", "09"},
      {"a past verb makes the pronoun a subject with 'be'", "Them", 1, "they are|see", "09"},
      {"a past verb after 'me' gives 'i am' without reordering", "me", 1, "i am|see", "09"},
      {"a participle changes nothing", "us", 2, "us|see", "09"},
      {"'her' is in neither list", "her", 0, "her|see", "09"},
  };
  for (const Case& c : cases) {
    testing::SentenceBuilder(s)
        .Source({"minua", "näkee"})
        .Target({c.pronoun, "see"})
        .Codes("09")
        .At(3)
        .Class(3);
    s.VerbForm = c.verb_form;
    ReorderObjectPronoun(s);
    EXPECT_EQ(testing::LiveWords(s), c.words) << c.what;
    EXPECT_EQ(testing::CodesOf(s), c.codes) << c.what;
    EXPECT_EQ(s.CodeString.size(), static_cast<size_t>(s.TargetIndex - 1)) << c.what;
  }
}

TEST_F(Link8RulesTest, PronounsPossessivesAndNegatedPerfects) {
  RunAll(
      {
          {{{.what = "a verb after a Finnish object pronoun goes on as the joined slot",
             .source = {"minua", "näkee"},
             .target = {"me", "see"},
             .codes = "09",
             .at = 3,
             .cls = 3,
             .words_out = "see me",
             .codes_out = ""}}},
          {{{.what = "a noun after a negation word takes the noun code",
             .source = {"ei", "autoa"},
             .target = {"no", "car"},
             .codes = "78",
             .at = 3,
             .words_out = "no|car",
             .codes_out = "7801",
             .flag_out = 1}},
           true},
          {{{.what = "a noun after a possessive determiner joins it",
             .source = {"minun", "autoni"},
             .target = {"my", "car"},
             .codes = "98",
             .at = 3,
             .words_out = "my car",
             .codes_out = "01",
             .flag_out = 1,
             .marks_out = "g1"}},
           true},
          {{{.what = "the negation word before a singular participle becomes 'has not'",
             .source = {"ei", "tehnyt"},
             .target = {"not", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "has not|done",
             .codes_out = "95"},
            {.verb_form = 2}}},
          {{{.what = "a plural participle in -eet gives 'have not'",
             .source = {"ei", "tehneet"},
             .target = {"no", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "have not|done",
             .codes_out = "95"},
            {.verb_form = 2}}},
          {{{.what = "a participle in -iin keeps the negation",
             .source = {"ei", "tehtiin"},
             .target = {"not", "done"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "not|done",
             .codes_out = "78"},
            {.verb_form = 2}}},
      },
      fien::Link8FirstRules);
}

// The last rules of the link: phrases regrouped behind a preposition, "is"
// with -ing after an opening noun, "is not" with a participle, fixed
// translations, clock times, titles after a genitive and a second verb.
TEST_F(Link8RulesTest, PhraseRepairsTitleGenitivesAndSecondVerbs) {
  const testing::LinkRuleRun run = {.procedure = fien::kLink8Proc, .rules = fien::Link8LastRules};
  const testing::LinkRuleCase cases[] = {
      {{{.what = "a modifier and a noun after a prepositional phrase go in front of it",
         .source = {"kaupungissa", "iso", "talo"},
         .target = {"in the town", "big", "house"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "big house in the town",
         .codes_out = "88",
         .flag_out = 1}},
       201},
      {{{.what = "a comma between the phrase and the modifier keeps them apart",
         .source = {"kaupungissa", "iso", "talo"},
         .target = {"in the town", "big", "house"},
         .codes = "0105",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "in the town|big|house"}},
       -201,
       [](State& s) { s.setTokenAt(2, u", "); }},
      {{{.what = "a present verb after an opening noun: 'is flying'",
         .source = {"lintu", "lentää"},
         .target = {"bird", "fly"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "bird|is flying",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.headword = "lentää"}},
       204},
      {{{.what = "after a plural noun with 'nyt' next: 'are', 'now', 'nyt' taken",
         .source = {"linnut", "lentää", "nyt"},
         .target = {"birds", "fly"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "birds|are  now flying",
         .codes_out = "0103",
         .flag_out = 1,
         .source_index_out = 5},
        {.headword = "lentää"}},
       204},
      {{{.what = "a modifier with the pending word 'as'",
         .source = {"hän", "isona"},
         .target = {"he", "big"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "he|as big",
         .codes_out = "0905",
         .flag_out = 1},
        {.pending = "as"}},
       205},
      {{{.what = "a participle after a negation word: the negation slot becomes 'is not ...'",
         .source = {"talo", "ei", "maalattu"},
         .target = {"house", "not", "paint"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "house|is not painted",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.verb_form = 2}},
       210},
      {{{.what = "'vuoden' and a year: 'year 1990', the number taken",
         .source = {"viime", "vuoden", "1990"},
         .target = {"last", "year"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "last|year 1990",
         .codes_out = "0501",
         .flag_out = 1,
         .marks_out = "  g1",
         .source_index_out = 5}},
       211},
      {{{.what = "'vuoden' before a word is no year",
         .source = {"viime", "vuoden", "aikana"},
         .target = {"last", "year"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "last|year"}},
       -211},
      {{{.what = "two nouns under the same pending preposition join",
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
       214},
      {{{.what = "a translation ending in 'does not' is finished and absorbed",
         .source = {"talo", "eikä"},
         .target = {"house", "he does not"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .codes_out = "0188",
         .flag_out = 1}},
       223},
      {{{.what = "'can' is finished as a verb",
         .source = {"hän", "voi"},
         .target = {"he", "can"},
         .codes = "09",
         .at = 3,
         .cls = 3,
         .codes_out = "0903",
         .flag_out = 1}},
       232},
      {{{.what = "'can' in a negated sentence is left to the next link",
         .source = {"ei", "voi"},
         .target = {"not", "can"},
         .codes = "78",
         .at = 3,
         .cls = 3,
         .codes_out = "78"}},
       -232},
      {{{.what = "'is it worth' opening a sentence: 'is' now, 'worth' held",
         .source = {"Kannattaako", "mennä"},
         .target = {"is it worth"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .words_out = "is",
         .codes_out = "88",
         .flag_out = 1}},
       236,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.HeldVerb), "worth"); }},
      {{{.what = "a clock time after 'klo': 'at 5'",
         .source = {"klo", "5"},
         .target = {"o'clock", "5"},
         .codes = "88",
         .at = 3,
         .cls = 5,
         .words_out = "o'clock|at 5",
         .codes_out = "8888",
         .flag_out = 1}},
       244},
      {{{.what = "an office after a genitive: 'company's leader'",
         .source = {"yhtiön", "johtaja", "sanoi"},
         .target = {"company", "leader"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .words_out = "company's leader",
         .codes_out = "01",
         .flag_out = 1}},
       247},
      {{{.what = "a second verb in its dictionary form takes 'to'",
         .source = {"haluan", "lähteä"},
         .target = {"want", "leave"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "want|to leave",
         .codes_out = "0303",
         .flag_out = 1},
        {.headword = "lähteä"}},
       251},
  };
  for (const auto& c : cases) {
    s.ResetSentenceHead();
    testing::RunLinkRuleCase(s, c, run);
  }
}

}  // namespace
}  // namespace kelvor
