#include "fi_en/link10/link10_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/link10/link10_block_rules.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

// A group of link 10 (or of its inner block) run on one word: true when a
// rule ended the word or left the block.
using Group = std::function<bool(State&)>;

using Link10Case = testing::LinkRuleCase;

class Link10RulesTest : public testing::FiEnHelperTest {
 protected:
  // Runs the group on the case. A word a group ended has one code more than
  // the slots before it; a block that left without finishing the word has
  // none for it.
  void Run(const Group& group, const Link10Case& m, bool finished_when_ended = true) {
    testing::RunLinkRuleCase(s, m, {.rules = group, .finished_when_ended = finished_when_ended});
  }

  // Every group of the link before the inner block, in order.
  static bool UpToNounPhrases(State& s) {
    fien::Link10Locals v;
    return fien::Link10OpeningRules(s, v) || fien::Link10EssiveGate(s, v) ||
           fien::Link10GatedOpeningRules(s, v) || fien::Link10NegationAndSenseRules(s, v) ||
           fien::Link10PerfectAndPronounRules(s, v) || fien::Link10NounPhraseRules(s, v);
  }
  template <bool (*G)(State&, fien::Link10Locals&)>
  static bool One(State& s) {
    fien::Link10Locals v;
    return G(s, v);
  }
};

TEST_F(Link10RulesTest, EssiveGateAndOpeningJoins) {
  const Link10Case cases[] = {
      {{{.what = "an essive of its headword becomes an 'as' phrase and ends the link",
         .source = {"Hän", "toimi", "opettajana"},
         .target = {"he", "acted", "teacher"},
         .codes = "2903",
         .at = 5,
         .words_out = "he|acted|as a teacher",
         .codes_out = "290388",
         .flag_out = 1},
        {.headword = "opettaja"}},
       141},
      {{{.what = "the same word typed with a capital is no essive of the lower-case headword",
         .source = {"Opettajana"},
         .target = {"teacher"},
         .codes = "",
         .at = 1,
         .words_out = "teacher"},
        {.headword = "opettaja"}},
       -141},
      {{{.what = "'jopa' with a number takes the number into one slot",
         .source = {"tuli", "jopa", "500", "ihmistä"},
         .target = {"came", "even"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "came|even 500",
         .codes_out = "0305",
         .flag_out = 1,
         .marks_out = "  Nu",
         .source_index_out = 5}},
       134},
      {{{.what = "'jopa' before a number written as a word takes nothing",
         .source = {"tuli", "jopa", "viisi"},
         .target = {"came", "even"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "came|even"}},
       -134},
      {{{.what = "a leading article goes as a whole word only: 'banana' keeps its 'a'",
         .source = {"luumu"},
         .target = {"a banana a day"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "banana day"}},
       119},
      {{{.what = "a noun after a genitive joins it; the genitive's code stands for both",
         .source = {"talon", "katto"},
         .target = {"house", "roof"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .words_out = "house roof",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "  "}},
       125},
  };
  for (const auto& m : cases) Run(UpToNounPhrases, m);
}

TEST_F(Link10RulesTest, ProgressiveTakesTheNegationOfTheSentence) {
  const Link10Case cases[] = {
      {{{.what = "a plural verb after a plural subject: 'are running'",
         .source = {"koirat", "juoksevat"},
         .target = {"dogs", "run"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "dogs|are running",
         .codes_out = "0103",
         .flag_out = 1},
        {.plural = 1}},
       142},
      {{{.what = "an earlier negation word moves into the verb and is emptied",
         .source = {"ei", "koirat", "juokse"},
         .target = {"not", "dogs", "run"},
         .codes = "7801",
         .at = 5,
         .cls = 3,
         .previous_plural = 1,
         .words_out = "|dogs|are not running",
         .codes_out = "880103",
         .flag_out = 1},
        {.plural = 1}},
       142},
      {{{.what = "a '78' across two codes is no negation word",
         .source = {"mikä", "se", "juoksee"},
         .target = {"what", "it", "run"},
         .codes = "8788",
         .at = 5,
         .cls = 3,
         .words_out = "what|it|is running",
         .codes_out = "878803",
         .flag_out = 1},
        {.plural = 1}},
       142},
  };
  for (const auto& m : cases) Run(UpToNounPhrases, m);
}

TEST_F(Link10RulesTest, InnerBlockThatFinishesTheWordEndsTheLink) {
  const Link10Case cases[] = {
      {{{.what = "a possessive determiner is coded once, by the block",
         .source = {"näki", "hänen"},
         .target = {"saw", "his"},
         .codes = "03",
         .at = 3,
         .cls = 9,
         .words_out = "saw|his",
         .codes_out = "0398",
         .flag_out = 1}},
       312},
  };
  for (const auto& m : cases) Run(&One<fien::Link10NounPhraseRules>, m);
}

TEST_F(Link10RulesTest, NegatedPossessionAndNumbers) {
  const Link10Case cases[] = {
      {{{.what = "'ei ... on' with 'has': 'does not have', the negation emptied",
         .source = {"ei", "talolla", "on"},
         .target = {"not", "house", "house has"},
         .codes = "7801",
         .at = 5,
         .cls = 9,
         .words_out = "|house|house does not have",
         .codes_out = "880188",
         .flag_out = 1}},
       419},
      {{{.what = "two numbers around 'and' become one slot coded as the first",
         .source = {"3", "ja", "4"},
         .target = {"3", "and", "4"},
         .codes = "0588",
         .at = 5,
         .marks = {{1, "Nu"}},
         .cls = 5,
         .words_out = "3 and 4",
         .codes_out = "05",
         .flag_out = 1}},
       302},
  };
  for (const auto& m : cases) Run(UpToNounPhrases, m);
}

TEST_F(Link10RulesTest, PrepositionalAndClosingRules) {
  const Link10Case prepositional[] = {
      {{{.what = "an adposition before a sentence-final mark keeps the mark",
         .source = {"talon", "takana"},
         .target = {"house", "behind"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "behind the house",
         .codes_out = "88",
         .flag_out = 1}},
       517,
       [](State& st) {
         st.setTokenAt(4, u".");
         st.SourceTokenCount = 4;
       },
       [](const State& st) { EXPECT_EQ(st.tokenAt(4), u"."); }},
      {{{.what = "an adposition before a blank gets a comma after it",
         .source = {"talon", "takana", "on"},
         .target = {"house", "behind"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "behind the house",
         .codes_out = "88",
         .flag_out = 1}},
       517,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.tokenAt(4), u", "); }},
      {{{.what = "a degree word and a modifier merge into the unfinished current word",
         .source = {"erittäin", "kaksi"},
         .target = {"extremely", "two"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "extremely two",
         .codes_out = ""},
        {.pending = "of"}},
       502},
  };
  for (const auto& m : prepositional) Run(&One<fien::Link10PrepositionalRules>, m);

  const Link10Case closing[] = {
      {{{.what = "'be' after an auxiliary keeps its verb: 'has been seen'",
         .source = {"hän", "on", "nähty"},
         .target = {"he", "is", "be seen"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|has|been seen",
         .codes_out = "299503",
         .flag_out = 1,
         .marks_out = "    pp"},
        {.verb_form = 2}},
       730},
      {{{.what = "a verb translated 'may' is no month",
         .source = {"hän", "saa", "tulla"},
         .target = {"he", "may"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|may"}},
       -741},
      {{{.what = "a month name takes its capital and the day after it",
         .source = {"toukokuu", "5", "päivä"},
         .target = {"may"},
         .codes = "",
         .at = 1,
         .words_out = "May 5"}},
       741},
      {{{.what = "a genitive after a possessive joins it and is coded in its place",
         .source = {"hänen", "talonsa"},
         .target = {"his", "house"},
         .codes = "98",
         .at = 3,
         .genitives = {3},
         .words_out = "his house",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "g1"}},
       720},
  };
  for (const auto& m : closing) Run(&One<fien::Link10ClosingRules>, m);
}

TEST_F(Link10RulesTest, GenitiveJoinedAfterAPrepositionIsNoLongerAGenitive) {
  const Link10Case m = {{{.what = "a modifier with a preposition joins a genitive noun",
                          .source = {"talon", "uusi"},
                          .target = {"house", "new"},
                          .codes = "01",
                          .at = 3,
                          .cls = 5,
                          .genitives = {1},
                          .words_out = "in the house new",
                          .codes_out = "01",
                          .flag_out = 1,
                          .marks_out = "pr"},
                         {.pending = "in"}},
                        635};
  Run(&One<fien::Link10PendingAndFutureRules>, m);
  EXPECT_EQ(s.genitiveAt(1), 0);
}

TEST_F(Link10RulesTest, MultiWordNameTakesCapitalsAtItsOwnBlank) {
  const Link10Case m = {{{.what = "each word of a translated name gets its capital",
                          .source = {"Yhdistyneet Kansakunnat"},
                          .target = {"united nations"},
                          .codes = "",
                          .at = 1,
                          .words_out = "United Nations"}},
                        316};
  Run(&One<fien::Link10PerfectAndPronounRules>, m);
}

TEST_F(Link10RulesTest, AmbiguousWords) {
  const Link10Case cases[] = {
      {{{.what = "'goes' is 'is going' and finishes the word",
         .source = {"hän", "menee"},
         .target = {"he", "goes"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|is going",
         .codes_out = "2903",
         .flag_out = 1}},
       812},
      {{{.what = "'hold' before a base-form verb is 'should'",
         .source = {"pitää", "tehdä"},
         .target = {"hold", "do"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "should|do",
         .codes_out = "0303",
         .flag_out = 1}},
       801},
      {{{.what = "a headword with no sense of its own goes on untouched",
         .source = {"talo"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .words_out = "house"}},
       -812},
      {{{.what = "the surname that also reads as a verb stays a name",
         .source = {"näki", "Purra"},
         .target = {"saw", "bite"},
         .codes = "03",
         .at = 3,
         .words_out = "saw|Purra"},
        {},
        2},
       805},
  };
  for (const auto& m : cases) {
    Run(
        [](State& st) {
          st.RuleFiredFlag = 0;
          ResolveAmbiguousWord(st, st.RuleFiredFlag);
          return st.RuleFiredFlag > 0;
        },
        m);
  }
}

// The senses of ambiguous words by the rule that must fire on each: fixed
// participles, surnames and a given name that read as ordinary words, verbs
// that read as nouns, and words the neighbours change.
TEST_F(Link10RulesTest, AmbiguousWordSensesByRule) {
  const Link10Case cases[] = {
      {{{.what = "the participle 'nähty' is the verb 'see' after 'has been'",
         .source = {"se", "nähty"},
         .target = {"it", "seen"},
         .codes = "29",
         .at = 3,
         .cls = 5,
         .words_out = "it|see",
         .codes_out = "29",
         .flag_out = 0},
        {.headword = "nähty"},
        3},
       802},
      {{{.what = "the participle 'koettu' is the verb 'experience'",
         .source = {"se", "koettu"},
         .target = {"it", "felt"},
         .codes = "29",
         .at = 3,
         .cls = 5,
         .words_out = "it|experience",
         .codes_out = "29",
         .flag_out = 0},
        {.headword = "koettu"},
        3},
       803},
      {{{.what = "'lark' typed with a capital K is the surname Kiuru",
         .source = {"ja", "Kiuru"},
         .target = {"and", "lark"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|Kiuru",
         .codes_out = "09",
         .flag_out = 0},
        {},
        2},
       804},
      {{{.what = "'last' for 'kestävät' is the verb",
         .source = {"ne", "kestävät"},
         .target = {"they", "last"},
         .codes = "29",
         .at = 3,
         .cls = 5,
         .words_out = "they|last",
         .codes_out = "29",
         .flag_out = 0},
        {},
        3},
       806},
      {{{.what = "'pieces' for 'palasivat' is the verb 'return'",
         .source = {"he", "palasivat"},
         .target = {"they", "pieces"},
         .codes = "29",
         .at = 3,
         .cls = 1,
         .words_out = "they|return",
         .codes_out = "29",
         .flag_out = 0},
        {},
        3},
       807},
      {{{.what = "'be' for 'olivat' is the auxiliary 'were'",
         .source = {"he", "olivat"},
         .target = {"they", "be"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "they|were",
         .codes_out = "29",
         .flag_out = 0},
        {},
        95},
       808},
      {{{.what = "'under' for 'alle' after no genitive takes code 05 and finishes the word",
         .source = {"pöydän", "alle"},
         .target = {"table", "under"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "table|under",
         .codes_out = "0105",
         .flag_out = 1},
        {},
        -1},
       809},
      {{{.what = "'bring' for 'tuovat' is the verb",
         .source = {"he", "tuovat"},
         .target = {"they", "bring"},
         .codes = "29",
         .at = 3,
         .cls = 1,
         .words_out = "they|bring",
         .codes_out = "29",
         .flag_out = 0},
        {},
        3},
       810},
      {{{.what = "'which' for 'Joka' is the given name",
         .source = {"ja", "Joka"},
         .target = {"and", "which"},
         .codes = "09",
         .at = 3,
         .cls = 9,
         .words_out = "and|Joka",
         .codes_out = "09",
         .flag_out = 0},
        {},
        2},
       811},
      {{{.what = "a translation ending in ' for' before no blank loses it",
         .source = {"hän", "odottaa", "sitä"},
         .target = {"he", "wait for"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|wait",
         .codes_out = "29",
         .flag_out = 0},
        {},
        -1},
       813,
       [](State& st) { st.setToken(1, u","); }},
      {{{.what = "'is' after a plural noun is 'are' and finishes the word",
         .source = {"talot", "ovat"},
         .target = {"houses", "is big"},
         .codes = "01",
         .at = 3,
         .cls = 8,
         .words_out = "houses|are big",
         .codes_out = "0188",
         .flag_out = 1},
        {},
        -1},
       814,
       [](State& st) { st.PreviousPluralFlag = 1; }},
      {{{.what = "'increase' after a capitalised noun is 'add'",
         .source = {"Nokia", "lisää"},
         .target = {"Nokia", "increase"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "Nokia|add",
         .codes_out = "01",
         .flag_out = 0},
        {},
        -1},
       816},
      {{{.what = "'people' makes 'their' the tracked possessive",
         .source = {"ja", "ihmiset"},
         .target = {"and", "people"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|people",
         .codes_out = "09",
         .flag_out = 0},
        {},
        -1},
       827},
      {{{.what = "'bead' before a hyphen is 'February'",
         .source = {"tammi", "helmi", "maaliskuu"},
         .target = {"January", "bead"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "January|February",
         .codes_out = "01",
         .flag_out = 0},
        {},
        -1},
       830,
       [](State& st) { st.setToken(1, u"- "); }},
      {{{.what = "'were' is an auxiliary",
         .source = {"he", "olivat"},
         .target = {"they", "were"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "they|were",
         .codes_out = "29",
         .flag_out = 0},
        {},
        95},
       832},
      {{{.what = "'conductor' for 'Johdin' is 'I led'",
         .source = {"ja", "Johdin"},
         .target = {"and", "conductor"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|I led",
         .codes_out = "09",
         .flag_out = 0},
        {},
        8},
       833},
      {{{.what = "a noun ending in ' more' ends in ' addition'",
         .source = {"ja", "lisäys"},
         .target = {"and", "one more"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|one addition",
         .codes_out = "09",
         .flag_out = 0},
        {},
        -1},
       834},
      {{{.what = "'ice' for 'jää' after a noun is the verb 'leave'",
         .source = {"talo", "jää"},
         .target = {"house", "ice"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "house|leave",
         .codes_out = "01",
         .flag_out = 0},
        {},
        3},
       835},
      {{{.what = "'fill' with a number and 'vuotta' after it is 'become'",
         .source = {"hän", "täyttää", "50", "vuotta"},
         .target = {"he", "fill"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "he|become",
         .codes_out = "29",
         .flag_out = 0},
        {},
        -1},
       836},
      {{{.what = "'stony' typed with a capital K is the surname Kivinen",
         .source = {"ja", "Kivinen"},
         .target = {"and", "stony"},
         .codes = "09",
         .at = 3,
         .cls = 5,
         .words_out = "and|Kivinen",
         .codes_out = "09",
         .flag_out = 0},
        {},
        1},
       837},
      {{{.what = "'hurt' before an 'ilma-' word two on is 'infringe'",
         .source = {"se", "loukkaa", "sen", "ilmatilaa"},
         .target = {"it", "hurt"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "it|infringe",
         .codes_out = "29",
         .flag_out = 0},
        {},
        -1},
       841},
      {{{.what = "'shop' before a hyphen is 'business'",
         .source = {"ja", "kauppa", "ja"},
         .target = {"and", "shop"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|business",
         .codes_out = "09",
         .flag_out = 0},
        {},
        -1},
       850,
       [](State& st) { st.setToken(1, u"- "); }},
      {{{.what = "'killed' is the verb 'kill' in the past",
         .source = {"hän", "tappoi"},
         .target = {"he", "killed"},
         .codes = "29",
         .at = 3,
         .cls = 5,
         .words_out = "he|kill",
         .codes_out = "29",
         .flag_out = 0},
        {},
        3},
       851},
      {{{.what = "'threatens' is the verb 'threaten'",
         .source = {"hän", "uhkaa"},
         .target = {"he", "threatens"},
         .codes = "29",
         .at = 3,
         .cls = 1,
         .words_out = "he|threaten",
         .codes_out = "29",
         .flag_out = 0},
        {},
        3},
       852},
      {{{.what = "'flame' for the surname Liekki stays the name",
         .source = {"ja", "Liekki"},
         .target = {"and", "flame"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "and|Liekki",
         .codes_out = "09",
         .flag_out = 0},
        {},
        -1},
       853},
      {{{.what = "'could have' before 'päästä' two on is 'could have got'",
         .source = {"hän", "olisi", "voinut", "päästä"},
         .target = {"he", "could have"},
         .codes = "29",
         .at = 3,
         .cls = 8,
         .words_out = "he|could have got",
         .codes_out = "29",
         .flag_out = 0},
        {},
        -1},
       855,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.tokenAt(7), u""); }},
  };
  for (const auto& m : cases) {
    Run(
        [](State& st) {
          st.RuleFiredFlag = 0;
          ResolveAmbiguousWord(st, st.RuleFiredFlag);
          return st.RuleFiredFlag > 0;
        },
        m);
  }
}

// Negated participles, verbs after "not", "be"/"have" perfects and word
// fixes, by the rule that must fire on each.
TEST_F(Link10RulesTest, NegatedParticiplesPerfectsAndWordFixesByRule) {
  const Link10Case cases[] = {
      {{{.what = "a past participle after an earlier 'ei' and a pending 'is': 'is not painted'",
         .source = {"sitä", "ei", "nähty"},
         .target = {"it", "not", "paint"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "it||is not painted",
         .codes_out = "018803",
         .flag_out = 1,
         .marks_out = "    pp"},
        {.pending = "is", .verb_form = 2}},
       201},
      {{{.what = "a passive participle after a noun and an earlier 'ei': 'is not' + participle",
         .source = {"ei", "talo", "maalattu"},
         .target = {"not", "house", "paint"},
         .codes = "7801",
         .at = 5,
         .cls = 3,
         .words_out = "|house|is not painted",
         .codes_out = "880103",
         .flag_out = 1},
        {.verb_form = 3}},
       202},
      {{{.what = "a plain verb after a slot ending in 'not' is coded as a verb",
         .source = {"hän", "ei", "tule"},
         .target = {"he", "does not", "come"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he|does not|come",
         .codes_out = "297803",
         .flag_out = 1}},
       203},
      {{{.what = "'indicate' before 'mieltään' is 'demonstrate'; the object goes",
         .source = {"he", "osoittavat", "mieltään"},
         .target = {"they", "indicate"},
         .codes = "29",
         .at = 3,
         .cls = 3,
         .words_out = "they|demonstrate",
         .codes_out = "29",
         .flag_out = 0},
        {.plural = 1}},
       205,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.tokenAt(5), u""); }},
      {{{.what = "'hasn't' ending a slot is 'does not have'",
         .source = {"hänellä", "ei"},
         .target = {"he hasn't"},
         .codes = "",
         .at = 1,
         .cls = 8,
         .words_out = "he does not have",
         .codes_out = "",
         .flag_out = 0}},
       206},
      {{{.what = "'take' with 'kiinni' two on is 'catch'; the particle goes",
         .source = {"poliisi", "otti", "varkaan", "kiinni"},
         .target = {"police", "take"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "police|catch",
         .codes_out = "01",
         .flag_out = 0}},
       207,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.tokenAt(7), u""); }},
      {{{.what = "a plain verb after a slot ending in 'be' is its past participle",
         .source = {"se", "voi", "olla", "maalattu"},
         .target = {"it", "can be", "paint"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "it|can be|painted",
         .codes_out = "299503",
         .flag_out = 1,
         .marks_out = "    pp"}},
       208},
      {{{.what = "a participle after an 'is' verb slot: the slot is absorbed, the participle coded 05",
         .source = {"se", "on", "maalattu"},
         .target = {"it", "is being", "paint"},
         .codes = "2903",
         .at = 5,
         .cls = 3,
         .words_out = "it|is being|painted",
         .codes_out = "298805",
         .flag_out = 1},
        {.verb_form = 2}},
       209},
      {{{.what = "'anything' before a 'from' noun is 'none' and the noun takes 'of'",
         .source = {"mitään", "taloista"},
         .target = {"anything", "houses"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "none|houses",
         .codes_out = "05",
         .flag_out = 0,
         .pending_out = "of"},
        {.pending = "from"}},
       210},
      {{{.what = "'eri' after a noun is the modifier 'different' and finishes the word",
         .source = {"talo", "eri"},
         .target = {"house", "different"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "house|different",
         .codes_out = "0105",
         .flag_out = 1}},
       211},
      {{{.what = "'pidetyt' is the past participle 'held'",
         .source = {"kokoukset", "pidetyt"},
         .target = {"meetings", "held"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "meetings|held",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pp"}},
       212},
  };
  for (const auto& m : cases) Run(&One<fien::Link10NegationAndSenseRules>, m);
}

TEST_F(Link10RulesTest, InnerBlock) {
  const Link10Case cases[] = {
      {{{.what = "a partitive pronoun before a passive is the subject: 'i am'",
         .source = {"minua", "rangaistiin"},
         .target = {"me", "punish"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "i am|punish"},
        {.verb_form = 3}},
       101},
      {{{.what = "an active past participle gets 'has' in its own slot before it",
         .source = {"poika", "tullut"},
         .target = {"boy", "come"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "boy|has|come",
         .codes_out = "0195"},
        {.verb_form = 2}},
       207},
      {{{.what = "'it' before 'että' leaves no output and finishes the word",
         .source = {"tiedän", "sitä", "että"},
         .target = {"know", "it"},
         .codes = "03",
         .at = 3,
         .cls = 29,
         .words_out = "know",
         .codes_out = "03",
         .flag_out = 1}},
       635},
  };
  for (const auto& m : cases) {
    Run(
        [](State& st) {
          RuleLink10Block(st);
          return WordFinished(st);
        },
        m);
  }
}

// The previous word is placed with its preposition while the current word
// waits: whether the placement codes it, joins it into the slot before it or
// leaves it alone, the codes stand for the finished slots only and the
// current word keeps its text in the slot after the placed one. (The word
// reaches the placement after a hyphenated "ja" merged it with the noun
// before it.)
TEST_F(Link10RulesTest, PreviousNounPlacedWhileTheCurrentWordWaits) {
  struct Outcome {
    const char* what;
    const char* previous;
    const char* words;
    const char* codes;
  };
  const Outcome outcomes[] = {
      {"the placement codes the previous word", "to have grown",
       "in park|to have grown|tree garden", "0188"},
      {"the placement joins it into the slot before it", "in growing",
       "in  park growing|tree garden", "01"},
      {"the placement leaves it uncoded: its code is put back", "growing",
       "in park|growing|tree garden", "0105"},
  };
  for (const auto& o : outcomes) {
    testing::SentenceBuilder(s)
        .Source({"puistossa", "kasvavassa", "ja", "puutarhassa"})
        .SourceAt(4, "- ")
        .Target({"in park", o.previous, "tree", "garden"})
        .Codes("010501")
        .Mark(1, "pr")
        .Mark(3, "pr")
        .At(7)
        .Pending("in")
        .PreviousPending("in")
        .Class(1);
    s.PreviousHeadword = u"kasvava";
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
    fien::Link10Locals v;
    const bool ended = fien::Link10NounPhraseRules(s, v);
    s.RuleTrace = nullptr;
    EXPECT_NE(std::find(fired.begin(), fired.end(), 415), fired.end()) << o.what;
    EXPECT_FALSE(ended) << o.what;
    EXPECT_EQ(testing::LiveWords(s), o.words) << o.what;
    EXPECT_EQ(testing::CodesOf(s), o.codes) << o.what;
    EXPECT_EQ(static_cast<int>(s.CodeString.size()), s.TargetIndex - 1) << o.what;
    EXPECT_EQ(s.PendingWord, u"") << o.what;
  }
}

}  // namespace
}  // namespace kelvor
