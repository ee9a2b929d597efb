#include "fi_en/link13/link13_block_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"
#include "tests/support/finish_check.h"

namespace kelvor {
namespace {

using testing::LiveWords;
using testing::SentenceBuilder;
using testing::TailCase;

// A word given to the inner block: the sentence and word state, the rule
// that must fire on it (a negative number: that must not fire) and what the
// state table cannot say.
struct BlockCase {
  TailCase c;
  int rule;
  std::function<void(State&)> also = nullptr;
  std::function<void(const State&)> check = nullptr;
};

class Link13BlockRulesTest : public testing::FiEnHelperTest {
 protected:
  // Runs the block on the case as link 13 does. A word the block finished
  // has one code more than the slots before it.
  void Run(const BlockCase& m) {
    const auto& c = m.c.sentence;
    testing::BuildTailCase(s, m.c);
    if (m.also) m.also(s);
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) {
      if (std::string_view(f.procedure) == "RuleLink13Block") fired.push_back(f.rule);
    };
    const Finish said = RuleLink13Block(s);
    s.RuleTrace = nullptr;
    const bool has = std::find(fired.begin(), fired.end(), std::abs(m.rule)) != fired.end();
    std::string fired_list;
    for (int r : fired) fired_list += " " + std::to_string(r);
    EXPECT_EQ(has, m.rule > 0) << c.what << ": rule " << std::abs(m.rule) << "; fired:" << fired_list;
    testing::ExpectCase(s, c, said != Finish::kGoOn ? 1 : 0);
    if (::testing::Test::HasFailure()) ADD_FAILURE() << LiveWords(s) << " / " << testing::CodesOf(s) << " fired:" << fired_list;
    if (m.c.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, m.c.class_out) << c.what;
    }
    if (m.check) m.check(s);
  }
};

TEST_F(Link13BlockRulesTest, PassiveContinuousAndModalVerbs) {
  const BlockCase cases[] = {
      {{{.what = "a phrase ending in ' by' after a pending word is a finished passive",
         .source = {"kirjan", "kirjoittama"},
         .target = {"book", "written by"},
         .codes = "01",
         .at = 3,
         .previous_pending = "of",
         .cls = 8,
         .words_out = "book|written by",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"}},
       101},
      {{{.what = "a plural verb after a plural noun: 'are' and the -ing form",
         .source = {"koirat", "juoksee"},
         .target = {"dogs", "run"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "dogs|are running",
         .codes_out = "0103",
         .flag_out = 1},
        {.plural = 1, .headword = "juosta"}},
       130},
      {{{.what = "after a modal verb in the slot before, the verb is finished as it stands",
         .source = {"hän voi", "uida"},
         .target = {"he can", "swim"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "he can|swim",
         .codes_out = "0103",
         .flag_out = 1},
        {.headword = "uida"}},
       205},
      {{{.what = "a one-word slot before the verb holds no modal after a blank",
         .source = {"voi", "uida", "x"},
         .target = {"can", "swim"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "can|swim",
         .flag_out = 1},
        {.headword = "uida"}},
       -205},
  };
  for (const auto& m : cases) Run(m);
}

TEST_F(Link13BlockRulesTest, TimeParticleAfterAMergedWordStandsBetweenAuxiliaryAndVerb) {
  // The continuous form after a merged word: the particle "jo" ahead goes
  // into the slot, between "is" and the -ing form, and leaves the source.
  Run({{{.what = "'is already sleeping'",
         .source = {"x", "nukkuu", "jo"},
         .target = {"x", "sleep"},
         .codes = "88",
         .at = 3,
         .cls = 3,
         .words_out = "x|is already sleeping",
         .codes_out = "8803",
         .flag_out = 1,
         .source_index_out = 5},
        {.plural = 1, .headword = "nukkua"}},
       131});
}

TEST_F(Link13BlockRulesTest, NegationNumbersAndGenitives) {
  const BlockCase cases[] = {
      {{{.what = "the negation slot goes into the verb as 'does not'",
         .source = {"poika", "ei", "juokse"},
         .target = {"boy", "not", "run"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "boy||does not run",
         .codes_out = "018803",
         .flag_out = 1},
        {.headword = "juosta"}},
       410},
      {{{.what = "a number after 'about' joins it as a numeral",
         .source = {"noin", "20"},
         .target = {"about", "20"},
         .codes = "09",
         .at = 3,
         .words_out = "about 20",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu"}},
       408},
      {{{.what = "a noun after a genitive takes it with 's",
         .source = {"Pekan", "auto"},
         .target = {"Pekka", "car"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .words_out = "Pekka's car",
         .codes_out = "88",
         .flag_out = 1,
         .marks_out = "  "},
        {.headword = "auto"}},
       719},
      {{{.what = "'and is not' becomes 'and' and a negated 'is not' slot",
         .source = {"x", "eikä"},
         .target = {"x", "and is not"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "x|and|is not",
         .codes_out = "018878",
         .flag_out = 1}},
       848},
  };
  for (const auto& m : cases) Run(m);
}

TEST_F(Link13BlockRulesTest, AdessiveWithOnAgreesWithTheOwner) {
  const BlockCase cases[] = {
      {{{.what = "one owner: 'has'",
         .source = {"x", "autolla", "on"},
         .target = {"x", "car"},
         .codes = "01",
         .at = 3,
         .words_out = "x|car has",
         .codes_out = "0188",
         .flag_out = 1,
         .pending_out = "",
         .source_index_out = 5},
        {.pending = "with", .headword = "auto"}},
       608},
      {{{.what = "several owners: 'have'",
         .source = {"x", "autoilla", "on"},
         .target = {"x", "car"},
         .codes = "01",
         .at = 3,
         .words_out = "x|cars have",
         .codes_out = "0188",
         .flag_out = 1,
         .source_index_out = 5},
        {.pending = "with", .plural = 1, .headword = "auto"}},
       608},
  };
  for (const auto& m : cases) Run(m);
}

TEST_F(Link13BlockRulesTest, YearTakesAWholeNumberThatEndsInZero) {
  Run({{{.what = "'vuoden 2010': the year and its number in one slot",
         .source = {"x", "vuoden", "2010"},
         .target = {"x", "year"},
         .codes = "09",
         .at = 3,
         .genitives = {3},
         .source_index_out = 5}},
       501,
       nullptr,
       [](const State& s) { EXPECT_EQ(Lower(s.slotAt(3)), u"year 2010"); }});
}

TEST_F(Link13BlockRulesTest, PrepositionalPhrasePlacedByTheHelperEndsTheBlock) {
  const BlockCase cases[] = {
      {{{.what = "a preposition and a pronoun: finished with code 35",
         .source = {"x", "minulle"},
         .target = {"x", "To me"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "x|to me",
         .codes_out = "0135",
         .flag_out = 1,
         .marks_out = "  pr"}},
       524},
      {{{.what = "the helper finishes the first word: no later rule codes it again",
         .source = {"talossa", "x"},
         .target = {"in house"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"}},
       524},
      {{{.what = "a preposition and a noun the helper does not finish: the block goes on",
         .source = {"x", "talossa"},
         .target = {"x", "in house"},
         .codes = "01",
         .at = 3,
         .cls = 9}},
       524},
  };
  for (const auto& m : cases) Run(m);
}

TEST_F(Link13BlockRulesTest, JoinsAfterVerbsAndGenitives) {
  const BlockCase cases[] = {
      {{{.what = "'jo' read as 'already' goes into the verb before it",
         .source = {"hän", "söi", "jo"},
         .target = {"he", "ate", "already"},
         .codes = "2903",
         .at = 5,
         .cls = 9,
         .words_out = "he|already ate",
         .codes_out = "2903",
         .flag_out = 1}},
       702},
      {{{.what = "a noun after a possessive phrase: 'the <noun> of <phrase>'",
         .source = {"hänen", "talonsa", "katto"},
         .target = {"x", "his house", "roof"},
         .codes = "0901",
         .at = 5,
         .marks = {{3, "pr"}},
         .previous_pending = "his",
         .words_out = "x|the  roof of his house",
         .codes_out = "0988",
         .flag_out = 1,
         .marks_out = "  xx"},
        {.headword = "katto"}},
       701},
      {{{.what = "noun, past participle and noun open the sentence as a relative clause",
         .source = {"mies", "rakentama", "talo"},
         .target = {"man", "built", "house"},
         .codes = "0103",
         .at = 5,
         .marks = {{3, "pp"}},
         .words_out = "the house which built the man",
         .codes_out = "88",
         .flag_out = 1},
        {.headword = "talo"}},
       814,
       [](State& s) { s.PreviousVerbForm = 2; }},
  };
  for (const auto& m : cases) Run(m);
}

// Infinitives after plural subjects and -ton words, perfect auxiliaries,
// "is"/"are" for "be", articles, an opening participle phrase reordered,
// months after a preposition, comparatives with "than" and a first
// adposition.
TEST_F(Link13BlockRulesTest, InfinitivesAuxiliariesComparativesAndMerges) {
  const BlockCase cases[] = {
      {{{.what = "'his' turns 'her' for a female antecedent and goes to the pending word",
         .source = {"minun", "auto", "talonsa"},
         .target = {"my", "car", "his house"},
         .codes = "9801",
         .at = 5,
         .cls = 1,
         .words_out = "my|car|house",
         .codes_out = "9801"},
        {.tracked = "her"}},
       302,
       [](State& s) { s.setTokenAt(6, u"x"); },
       [](const State& s) { EXPECT_EQ(ToUtf8(s.PendingWord), "her"); }},
      {{{.what = "a verb in its own form after a plural noun, a verb and a noun takes 'to'",
         .source = {"pojat", "haluavat", "auton", "ostaa"},
         .target = {"boys", "want", "car", "buy"},
         .codes = "010301",
         .at = 7,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "boys|want|car|to buy",
         .codes_out = "01030103",
         .flag_out = 1},
        {.headword = "ostaa"}},
       304},
      {{{.what = "a verb in its own form after a verb and a plural subject takes 'to'",
         .source = {"haluavat", "ostaa"},
         .target = {"want", "buy"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "want|to buy",
         .codes_out = "0303",
         .flag_out = 1},
        {.headword = "ostaa"}},
       310},
      {{{.what = "a verb in its own form after a -ton word takes 'to'",
         .source = {"kyvytön", "ostaa"},
         .target = {"unable", "buy"},
         .codes = "05",
         .at = 3,
         .cls = 3,
         .words_out = "unable|to buy",
         .codes_out = "0503",
         .flag_out = 1},
        {.headword = "ostaa"}},
       312},
      {{{.what = "'be ' after a noun becomes 'is '",
         .source = {"talo", "valmis"},
         .target = {"house", "be ready"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "house|is ready",
         .codes_out = "0103",
         .flag_out = 1}},
       315},
      {{{.what = "after a plural noun 'be ' becomes 'are '",
         .source = {"talot", "valmiita"},
         .target = {"houses", "be ready"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .previous_plural = 1,
         .words_out = "houses|are ready",
         .codes_out = "0103",
         .flag_out = 1}},
       315},
      {{{.what = "a noun, a verb and a noun before a participle-marked opening: reversed",
         .source = {"kaupungissa", "asui", "mies", "joka"},
         .target = {"in the city", "lived", "man", "who"},
         .codes = "010301",
         .at = 7,
         .marks = {{1, "pr"}, {3, "pt"}},
         .cls = 9,
         .words_out = "man lived in the city|who",
         .codes_out = "?"}},
       325},
      {{{.what = "'asti' after a word that carried 'to' leaves the output",
         .source = {"Helsinkiin", "asti"},
         .target = {"to Helsinki", "up to"},
         .codes = "01",
         .at = 3,
         .previous_pending = "to",
         .cls = 9,
         .words_out = "to Helsinki",
         .codes_out = "01",
         .flag_out = 1}},
       326},
      {{{.what = "a pending 'were' and a participle after a plural noun: 'were painted'",
         .source = {"talot", "maalattiin"},
         .target = {"houses", "paint"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "houses|were painted",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"},
        {.pending = "were", .verb_form = 2}},
       328},
      {{{.what = "a month after a pending preposition: 'in May'",
         .source = {"tulen", "toukokuussa"},
         .target = {"come", "may"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .codes_out = "0301",
         .flag_out = 1,
         .marks_out = "  pr"},
        {.pending = "in"}},
       330,
       nullptr,
       // The month keeps the capitals of the Finnish source word here.
       [](const State& s) { EXPECT_EQ(Lower(s.slotAt(3)), u"in may"); }},
      {{{.what = "a comparative before punctuation: 'bigger than house'",
         .source = {"taloa", "isompi", "."},
         .target = {"house", "bigger"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "bigger than house",
         .codes_out = "01",
         .flag_out = 1}},
       334,
       [](State& s) { s.setToken(1, u"."); }},
      {{{.what = "a genitive first noun and an adposition: one slot, a comma after",
         .source = {"sodan", "jälkeen", "hän"},
         .target = {"war", "after"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 81,
         .words_out = "after war",
         .codes_out = "88",
         .flag_out = 1}},
       339,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.tokenAt(4)), ", "); }},
  };
  for (const auto& m : cases) {
    s.ResetSentenceHead();
    Run(m);
  }
}

// Pairs of rules that share their action and differ in one condition: each
// fires on its own condition only.
TEST_F(Link13BlockRulesTest, RulePairsFireOnTheirOwnCondition) {
  const BlockCase cases[] = {
      {{{.what = "a verb in its own form after a -ton noun and a singular word takes 'to'",
         .source = {"työtön", "ostaa"},
         .target = {"jobless", "buy"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "jobless|to buy",
         .codes_out = "0103",
         .flag_out = 1},
        {.headword = "ostaa"}},
       311},
      {{{.what = "after a -ton noun and a plural word no 'to': a later rule codes the verb",
         .source = {"työtön", "ostaa", "uuden", "auton"},
         .target = {"jobless", "buy"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "jobless|buy",
         .flag_out = 1},
        {.headword = "ostaa"}},
       -311},
      {{{.what = "a verb in its own form after a verb takes 'to'",
         .source = {"haluaa", "ostaa", "uuden", "auton"},
         .target = {"wants", "buy"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "wants|to buy",
         .codes_out = "0303",
         .flag_out = 1},
        {.headword = "ostaa"}},
       726},
      {{{.what = "a verb in its own form after 'like' takes 'to'",
         .source = {"haluaisi", "ostaa", "uuden", "auton"},
         .target = {"would like", "buy"},
         .codes = "95",
         .at = 3,
         .cls = 3,
         .words_out = "would like|to buy",
         .codes_out = "9503",
         .flag_out = 1},
        {.headword = "ostaa"}},
       727},
      {{{.what = "the tracked possessive goes before a genitive modifier and its noun",
         .source = {"ison", "talon"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .genitives = {1},
         .words_out = "its big house",
         .flag_out = 1},
        {.pending = "its"}},
       805},
      {{{.what = "'my' goes before a genitive modifier and its noun",
         .source = {"ison", "talon"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .genitives = {1},
         .words_out = "my big house",
         .flag_out = 1},
        {.pending = "my"}},
       806},
      {{{.what = "'their', not the tracked possessive, is left pending",
         .source = {"ison", "talon"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .genitives = {1}},
        {.pending = "their"}},
       -806},
      {{{.what = "a noun with a pending word after 'to have ...': a genitive modifier",
         .source = {"omistaa", "talon"},
         .target = {"to have big", "house"},
         .codes = "03",
         .at = 3,
         .cls = 1},
        {.pending = "of"}},
       619,
       nullptr,
       [](const State& s) {
         EXPECT_EQ(ToUtf8(s.slotAt(1)), "big");
         EXPECT_EQ(s.genitiveAt(1), 1);
       }},
      {{{.what = "a genitive noun after 'to have ...': a genitive modifier",
         .source = {"omistaa", "talon"},
         .target = {"to have big", "house"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .genitives = {3}}},
       620,
       nullptr,
       [](const State& s) { EXPECT_EQ(ToUtf8(s.slotAt(1)), "big"); }},
  };
  for (const auto& m : cases) {
    s.ResetSentenceHead();
    Run(m);
  }
}

class Link13BlockSubRulesTest : public testing::FiEnHelperTest {};

TEST_F(Link13BlockSubRulesTest, ObjectPronounBecomesTheSubject) {
  struct Row {
    const char16_t* slot;
    int verb_form;
    const char16_t* out;
  };
  const Row rows[] = {{u"him", 1, u"he was"},
                      {u"them", 0, u"they"},
                      {u"it", 1, u"it"},
                      {u"the house", 0, u"the"},
                      {u"Him", 2, u"Him"}};
  for (const Row& row : rows) {
    SentenceBuilder(s).Source({"x", "näki"}).Target({"x", "saw"}).At(3).Class(kClassVerb);
    s.setSlotAt(1, row.slot);
    s.VerbForm = row.verb_form;
    RewritePronounAsPastSubject(s);
    EXPECT_EQ(s.slotAt(1), row.out);
  }
}

TEST_F(Link13BlockSubRulesTest, PossessionQuestionWithDoesAndHave) {
  SentenceBuilder(s).Source({"mitä", "autolla", "on", "?"}).Target({"what", "car"}).Codes("87").At(
      3);
  EXPECT_EQ(BuildWhatDoesHaveQuestion(s), Finish::kHandled);
  EXPECT_EQ(LiveWords(s), "what does|the car have");
  EXPECT_EQ(s.CodeString, u"8788");
  EXPECT_EQ(s.SourceIndex, 5);

  SentenceBuilder(s).Source({"Mitä", "autolla", "on", "?"}).Target({"What", "car"}).Codes("87").At(
      3);
  EXPECT_EQ(BuildWhatDoesHaveQuestion(s), Finish::kGoOn);
  EXPECT_EQ(LiveWords(s), "What|car");
}

class JoinPersonNameTest : public testing::FiEnHelperTest {
 protected:
  void SetUp() override {
    FiEnHelperTest::SetUp();
    s.MaleFirstNames = u" pekka ";
    s.FemaleFirstNames = u" liisa ";
    s.UserDatabaseText() = u"\r\nvirtanen{2}virtanen\r\nkoski{1}rapids\r\n";
  }
  void Name(std::string_view name, std::string_view next) {
    SentenceBuilder(s).Source({name, next, "tuli"}).Target({name}).At(1).Class(kClassName);
    s.Headword = u"nimi";
    FiEn(s).FirstNameFlag = 1;
  }
};

TEST_F(JoinPersonNameTest, SurnameTheDictionaryGivesAsItselfJoinsTheName) {
  Name("Pekka", "Virtanen");
  EXPECT_EQ(JoinPersonName(s), Finish::kHandled);
  EXPECT_EQ(LiveWords(s), "Pekka Virtanen");
  EXPECT_EQ(s.SourceIndex, 3);
  EXPECT_EQ(s.TrackedPossessive, u"his");
}

TEST_F(JoinPersonNameTest, CommonNounAfterTheNameIsTakenBackWithoutTrace) {
  Name("Liisa", "Koski");
  s.setSlotAt(3, u"old");
  EXPECT_EQ(JoinPersonName(s), Finish::kHandled);
  EXPECT_EQ(LiveWords(s), "Liisa");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.SourceIndex, 1);
  EXPECT_EQ(s.CurrentClass, kClassName);
  EXPECT_EQ(s.Headword, u"nimi");
  EXPECT_EQ(s.slotAt(3), u"old");
  EXPECT_EQ(s.TrackedPossessive, u"her");
}

TEST_F(JoinPersonNameTest, NameBeforeALowerCaseWordOrAtTheEndIsLeftAlone) {
  Name("Pekka", "tuli");
  EXPECT_EQ(JoinPersonName(s), Finish::kGoOn);
  EXPECT_EQ(LiveWords(s), "Pekka");

  SentenceBuilder(s).Source({"Pekka"}).Target({"Pekka"}).At(1).Class(kClassName);
  EXPECT_EQ(JoinPersonName(s), Finish::kGoOn);
  EXPECT_EQ(s.SourceIndex, 1);
}

}  // namespace
}  // namespace kelvor
