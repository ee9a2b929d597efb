#include "fi_en/link4/link4_rules.h"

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

// A word that reaches one rule group of link 4: the state, the group, the
// rule that must fire (negative: must not fire) and what the table cannot
// say.
struct GroupCase {
  TailCase c;
  bool (*group)(State&);
  int rule;
  std::function<void(State&)> also = nullptr;
  std::function<void(const State&)> check = nullptr;
};

class Link4RulesTest : public testing::FiEnHelperTest {
 protected:
  void Run(const GroupCase& g) {
    // The word's lookup found it before the group runs.
    const auto also = [&g](State& st) {
      st.FoundFlag = 1;
      if (g.also) g.also(st);
    };
    testing::RunLinkRuleCase(s, {g.c, g.rule, also, g.check, g.group}, {.procedure = fien::kLink4Proc});
  }
};

// Joins into an earlier slot: the joined slot keeps its code when the word
// ends, loses it when the rules go on with it.
TEST_F(Link4RulesTest, JoinsKeepOneCodePerFinishedWord) {
  using namespace fien;
  const GroupCase cases[] = {
      {{{.what = "'yli 20': one number slot at the first word, coded and marked",
         .source = {"yli", "20"},
         .target = {"over", "20"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "over 20",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu"}},
       Link4NegationAndNumberRules,
       206},
      {{{.what = "'liian' with a pending preposition: the merged slot is marked",
         .source = {"talo", "liian", "isoon"},
         .target = {"house", "too", "big"},
         .codes = "0105",
         .at = 5,
         .cls = 5,
         .words_out = "house|in too big",
         .codes_out = "0105",
         .flag_out = 1,
         .marks_out = "  pr"},
        {.pending = "in"}},
       Link4NegationAndNumberRules,
       201},
      {{{.what = "two nouns joined by 'and' go on as the current word",
         .source = {"kissat", "ja", "koirat"},
         .target = {"cats", "and", "dogs"},
         .codes = "0188",
         .at = 5,
         .words_out = "cats and dogs",
         .codes_out = ""}},
       Link4SeparatorAndDateRules,
       119},
      {{{.what = "a possessive, a modifier and a noun go on as one phrase",
         .source = {"hänen", "iso", "talonsa"},
         .target = {"his", "big", "house"},
         .codes = "9805",
         .at = 5,
         .genitives = {5},
         .words_out = "his big house",
         .codes_out = ""}},
       Link4PhraseMergeRules,
       301,
       nullptr,
       [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); }},
      {{{.what = "a number and the noun it counts: 'two houses'",
         .source = {"kaksi", "taloa"},
         .target = {"two", "house"},
         .codes = "05",
         .at = 3,
         .marks = {{1, "Nu"}},
         .words_out = "two houses",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "  "}},
       Link4PhraseMergeRules,
       310},
      {{{.what = "a possessive suffix after a modifier: the joined noun is coded as one",
         .source = {"hän", "iso", "talonsa"},
         .target = {"he", "big", "house"},
         .codes = "0905",
         .at = 5,
         .words_out = "he|the big house",
         .codes_out = "0901",
         .flag_out = 1},
        {.pending = "its"}},
       Link4ArticleAndOrderRules,
       1107},
      {{{.what = "a participle phrase in English order: 'old man living in the city'",
         .source = {"kaupungissa", "asuva", "vanha", "mies"},
         .target = {"in the city", "living", "old", "man"},
         .codes = "010505",
         .at = 7,
         .marks = {{3, "va"}},
         .words_out = "old man living in the city",
         .codes_out = "88",
         .flag_out = 1}},
       Link4ArticleAndOrderRules,
       1110},
      {{{.what = "'next' and the noun after it go on as the current word",
         .source = {"ensi", "viikko"},
         .target = {"next", "week"},
         .codes = "05",
         .at = 3,
         .words_out = "next week",
         .codes_out = ""}},
       Link4PossessiveAndNumberRules,
       1515},
      {{{.what = "nouns joined by 'and' in one slot at the first noun",
         .source = {"kissat", "ja", "koirat"},
         .target = {"cats", "and", "dogs"},
         .codes = "0188",
         .at = 5,
         .words_out = "cats and dogs",
         .codes_out = "01",
         .flag_out = 1}},
       Link4DoSupportRules,
       1614},
      {{{.what = "a genitive at the head of the sentence: 'X's Y'",
         .source = {"Pekan", "talo"},
         .target = {"Pekka", "house"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .words_out = "Pekka's house",
         .codes_out = "01",
         .flag_out = 1}},
       Link4PossessiveAndNumberRules,
       1502},
      {{{.what = "a genitive later on: 'the Y of X'",
         .source = {"näki", "Pekan", "talon"},
         .target = {"saw", "Pekka", "house"},
         .codes = "0301",
         .at = 5,
         .marks = {{3, "g1"}},
         .words_out = "saw|the house of Pekka",
         .codes_out = "0388",
         .flag_out = 1}},
       Link4PossessiveAndNumberRules,
       1503},
  };
  for (const auto& c : cases) {
    s.ResetSentenceHead();
    Run(c);
  }
}

// Splits of one slot into a word, a blank and the negation word, and a
// number that ends the word.
TEST_F(Link4RulesTest, SplitsAndNumbers) {
  using namespace fien;
  const GroupCase cases[] = {
      {{{.what = "'indeed not': 'indeed', a blank and the negation word 'not'",
         .source = {"hän", "tosiaan"},
         .target = {"he", "indeed not"},
         .codes = "09",
         .at = 3,
         .cls = 9,
         .words_out = "he|indeed|not",
         .codes_out = "098878",
         .flag_out = 1}},
       Link4AuxiliaryAndAgeRules,
       410},
      {{{.what = "'not bad': 'no' and 'bad'",
         .source = {"se", "huono"},
         .target = {"it", "not bad"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "it|no|bad",
         .codes_out = "097888",
         .flag_out = 1}},
       Link4MergeAndNegationRules,
       1020},
      {{{.what = "a bare number ends the word as a numeral",
         .source = {"talo", "5"},
         .target = {"house", "5"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "house|5",
         .codes_out = "0105",
         .flag_out = 1,
         .marks_out = "  Nu"}},
       Link4MergeAndNegationRules,
       1018},
      {{{.what = "a clock hour after 'klo' is left to the clock rules",
         .source = {"klo", "5"},
         .target = {"at", "5"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "at|5",
         .codes_out = "09"}},
       Link4MergeAndNegationRules,
       -1018},
      {{{.what = "a month, a day and 'päivänä': 'on the 5 may', both taken",
         .source = {"toukokuun", "5", "päivänä", "alkaen"},
         .target = {"may"},
         .codes = "",
         .at = 1,
         .words_out = "on the 5 may",
         .source_index_out = 5}},
       Link4SeparatorAndDateRules,
       107},
      {{{.what = "a month and a number that is no day: nothing taken",
         .source = {"toukokuun", "viides", "päivänä"},
         .target = {"may"},
         .codes = "",
         .at = 1,
         .words_out = "may",
         .source_index_out = 1}},
       Link4SeparatorAndDateRules,
       -107},
      {{{.what = "an age with 'mies': the noun is taken",
         .source = {"30-vuotias", "mies"},
         .target = {"30-year-old"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .words_out = "30-year-old man",
         .codes_out = "",
         .source_index_out = 3}},
       Link4AuxiliaryAndAgeRules,
       405},
      {{{.what = "a company before 'oy:n' is a genitive 'Ltd'",
         .source = {"Esimerkki", "oy:n", "johtaja"},
         .target = {"Esimerkki"},
         .codes = "",
         .at = 1,
         .cls = 2,
         .words_out = "Esimerkki Ltd",
         .source_index_out = 3}},
       Link4VerbFormRules,
       808,
       nullptr,
       [](const State& s) { EXPECT_EQ(s.genitiveAt(1), 1); }},
  };
  for (const auto& c : cases) {
    s.ResetSentenceHead();
    Run(c);
  }
}

// The verbal-noun translation: the branches that join and the pending words
// it rewrites without joining.
TEST_F(Link4RulesTest, TranslateVerbalNoun) {
  struct Case {
    TailCase c;
    int branch;  // negative: must not fire
  };
  const Case cases[] = {
      {{{.what = "translative after a genitive: 'for saving the world'",
         .source = {"maailman", "pelastamiseksi"},
         .target = {"world", "saving"},
         .codes = "01",
         .at = 3,
         .genitives = {1},
         .words_out = "for saving the world",
         .codes_out = "88",
         .flag_out = 1,
         .pending_out = ""},
        {.pending = "for"}},
       2},
      {{{.what = "illative without a genitive: only the pending word changes",
         .source = {"talo", "rakentamiseen"},
         .target = {"house", "building"},
         .codes = "01",
         .at = 3,
         .words_out = "house|building",
         .codes_out = "01",
         .pending_out = "for"},
        {.pending = "to"}},
       4},
      {{{.what = "after a genitive at the head of the sentence",
         .source = {"linnun", "laulamisessa"},
         .target = {"bird", "singing"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .words_out = "in the singing of the bird",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "in"}},
       7},
      {{{.what = "a verbal noun no branch takes",
         .source = {"talo", "rakentaminen"},
         .target = {"house", "building"},
         .codes = "01",
         .at = 3,
         .words_out = "house|building",
         .codes_out = "01"}},
       -7},
  };
  for (const Case& k : cases) {
    s.ResetSentenceHead();
    testing::BuildTailCase(s, k.c);
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
    int flag = 0;
    TranslateVerbalNoun(s, flag);
    s.RuleTrace = nullptr;
    const bool has = std::find(fired.begin(), fired.end(), std::abs(k.branch)) != fired.end();
    EXPECT_EQ(has, k.branch > 0) << k.c.sentence.what;
    testing::ExpectCase(s, k.c.sentence, flag);
  }
}

// Do-support: the auxiliary agrees with the noun; the noun takes "the"
// inside the clause, the held verb at its end.
TEST_F(Link4RulesTest, AgreeDoAuxiliary) {
  struct Case {
    TailCase c;
    std::string_view held_out;
  };
  const Case cases[] = {
      {{{.what = "inside the clause: 'does the dog', the verb stays held",
         .source = {"haukkuuko", "koira", "kovaa"},
         .target = {"did", "dog"},
         .codes = "03",
         .at = 3,
         .words_out = "does|the dog",
         .codes_out = "0301",
         .flag_out = 1}},
       "bark"},
      {{{.what = "a plural noun: 'do'",
         .source = {"haukkuvatko", "koirat", "kovaa"},
         .target = {"does", "dogs"},
         .codes = "03",
         .at = 3,
         .words_out = "do|the dogs",
         .codes_out = "0301",
         .flag_out = 1},
        {.plural = 1}},
       "bark"},
      {{{.what = "at the clause's end the held verb follows the noun",
         .source = {"haukkuuko", "koira"},
         .target = {"does", "dog"},
         .codes = "03",
         .at = 3,
         .words_out = "does|dog bark",
         .codes_out = "0301",
         .flag_out = 1}},
       ""},
      {{{.what = "a noun after a noun joins it",
         .source = {"talo", "koira"},
         .target = {"house", "dog"},
         .codes = "01",
         .at = 3,
         .words_out = "house dog",
         .codes_out = "01",
         .flag_out = 1}},
       "bark"},
  };
  for (const Case& k : cases) {
    s.ResetSentenceHead();
    testing::BuildTailCase(s, k.c);
    s.HeldPhraseVerb = u"bark";
    if (k.c.sentence.source.size() == 2) {
      s.SourceTokenCount = 4;
      s.setTokenAt(4, u"?");
    }
    int flag = 0;
    AgreeDoAuxiliary(s, flag);
    testing::ExpectCase(s, k.c.sentence, flag);
    EXPECT_EQ(ToUtf8(s.HeldPhraseVerb), k.held_out) << k.c.sentence.what;
  }
}

}  // namespace
}  // namespace kelvor
