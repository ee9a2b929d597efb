#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/link7/link7_rules.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

class Link7SubRuleTest : public testing::FiEnHelperTest {};

TEST_F(Link7SubRuleTest, NegativeAuxiliaryByNumberTenseAndWaitingWord) {
  const TailCase cases[] = {
      {{.what = "no waiting word, singular: 'does not'",
        .source = {"hän", "ei", "mene"},
        .target = {"he", "not", "go"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "he||does not go",
        .codes_out = "298803",
        .flag_out = 1}},
      {{.what = "no waiting word, plural: 'do not'",
        .source = {"he", "eivät", "mene"},
        .target = {"they", "not", "go"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "they||do not go",
        .codes_out = "298803",
        .flag_out = 1},
       {.plural = 1}},
      {{.what = "a past form: 'did not' whatever the number",
        .source = {"he", "eivät", "menneet"},
        .target = {"they", "not", "go"},
        .codes = "2978",
        .at = 5,
        .cls = 3,
        .words_out = "they||did not go",
        .codes_out = "298803",
        .flag_out = 1},
       {.verb_form = 1, .plural = 1}},
      {{.what = "a waiting pronoun keeps its capital",
        .source = {"eivät", "mene"},
        .target = {"not", "go"},
        .codes = "78",
        .at = 3,
        .cls = 3,
        .words_out = "|They do not go",
        .codes_out = "8803",
        .flag_out = 1,
        .pending_out = "They"},
       {.pending = "They"}},
      {{.what = "a negated perfect after 'had': one 'not'",
        .source = {"ei", "ollut", "mennyt"},
        .target = {"not", "been", "go"},
        .codes = "7888",
        .at = 5,
        .cls = 3,
        .words_out = "|been|had not gone",
        .codes_out = "888803",
        .flag_out = 1,
        .pending_out = "had not"},
       {.pending = "had", .verb_form = 2}},
      {{.what = "with no '78' in the sentence only the verb is written",
        .source = {"hän", "mene"},
        .target = {"he", "go"},
        .codes = "29",
        .at = 3,
        .cls = 3,
        .words_out = "he|does not go",
        .codes_out = "2903",
        .flag_out = 1}},
      {{.what = "a passive participle fits no case: nothing changes",
        .source = {"ei", "tehty"},
        .target = {"not", "do"},
        .codes = "78",
        .at = 3,
        .cls = 3,
        .words_out = "not|do",
        .codes_out = "78"},
       {.verb_form = 3}},
  };
  for (const TailCase& c : cases) {
    testing::RunAnsweringSubRuleCase(s, c, BuildNegativeAuxiliary);
  }
}

TEST_F(Link7SubRuleTest, PossessiveBecomesSubjectWithAgreeingBe) {
  struct Case {
    const char* what;
    const char* possessive;
    const char* current;
    const char* pending;
    const char* words_out;
    const char* pending_out;
  };
  const Case cases[] = {
      {"'my' + 'is happy'", "my", "is happy", "", "i|am happy", ""},
      {"a capitalised possessive", "Their", "is here", "", "they|are here", ""},
      {"'his' + 'are'", "his", "are old", "", "he|is old", ""},
      {"a waiting 'is' takes the form, the slot keeps its words", "my", "happy", "is", "i|happy",
       "am"},
      {"another waiting word is replaced as well", "our", "is good", "so", "we|is good", "are"},
      {"a bare 'is' is no form of 'be' here", "my", "is", "", "my|is", ""},
      {"no possessive of the table", "whose", "is big", "", "whose|is big", ""},
  };
  for (const Case& c : cases) {
    testing::SentenceBuilder(s)
        .Target({c.possessive, c.current})
        .Source({"x", "y"})
        .Codes("98")
        .At(3)
        .Pending(c.pending);
    TurnPossessiveIntoSubject(s);
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what;
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending_out) << c.what;
  }
}

TEST_F(Link7SubRuleTest, TimeParticleJoinsTheVerbAndLeavesTheSource) {
  const TailCase cases[] = {
      {{.what = "a particle right after the verb",
        .source = {"hän", "menee", "jo"},
        .target = {"he", "go"},
        .codes = "29",
        .at = 3,
        .cls = 3,
        .words_out = "he|go",
        .pending_out = " already",
        .source_index_out = 5}},
      {{.what = "a particle one word on: the word between takes its place",
        .source = {"hän", "menee", "kotiin", "taas"},
        .target = {"he", "go"},
        .codes = "29",
        .at = 3,
        .cls = 3,
        .words_out = "he|go",
        .pending_out = " again",
        .source_index_out = 5}},
      {{.what = "a capitalised particle is not one",
        .source = {"hän", "menee", "Nyt"},
        .target = {"he", "go"},
        .codes = "29",
        .at = 3,
        .cls = 3,
        .pending_out = "",
        .source_index_out = 3}},
      {{.what = "'is' after a plural noun becomes 'are'",
        .source = {"koirat", "ovat"},
        .target = {"dogs", "be"},
        .codes = "01",
        .at = 3,
        .cls = 3,
        .previous_plural = 1,
        .pending_out = "are"},
       {.pending = "is"}},
      {{.what = "'still' after a one-word verb goes in front of it",
        .source = {"hän", "asuu", "yhä"},
        .target = {"he", "lives", "still"},
        .codes = "2903",
        .at = 5,
        .words_out = "he|still lives",
        .codes_out = "2903",
        .flag_out = 1}},
      {{.what = "'still' goes after a leading form of 'be'",
        .source = {"hän", "on", "yhä"},
        .target = {"he", "is living", "still"},
        .codes = "2903",
        .at = 5,
        .words_out = "he|is still living",
        .codes_out = "2903",
        .flag_out = 1}},
      {{.what = "'still' after a verb and a noun goes into the verb",
        .source = {"hän", "on", "talossa", "yhä"},
        .target = {"he", "is living", "in house", "still"},
        .codes = "290301",
        .at = 7,
        .words_out = "he|is still living|in house",
        .codes_out = "290301",
        .flag_out = 1}},
      {{.what = "another first word: nothing moves",
        .source = {"hän", "tekee", "yhä"},
        .target = {"he", "makes sure", "still"},
        .codes = "2903",
        .at = 5,
        .words_out = "he|makes sure|still",
        .codes_out = "2903"}},
  };
  for (const TailCase& c : cases) {
    testing::RunAnsweringSubRuleCase(s, c, AttachTimeParticle);
  }
}

}  // namespace
}  // namespace kelvor
