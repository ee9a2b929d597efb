#include "fi_en/link16/link16_rules.h"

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

// A word that reaches one group of link 16: its sentence and word state, the
// rule that must fire (negative: must not fire), the group run, and what the
// state table cannot say.
struct Link16Case {
  TailCase c;
  int rule;
  bool (*rules)(State&);
  std::function<void(State&)> also = nullptr;
  std::function<void(const State&)> check = nullptr;
};

class Link16Test : public testing::FiEnHelperTest {
 protected:
  void Run(const Link16Case& m) {
    // The group's own run, and no count of codes per finished word.
    testing::RunLinkRuleCase(s, {m.c, m.rule, m.also, m.check, m.rules},
                             {.procedure = fien::kLink16Proc, .check_codes_per_word = false});
  }
};

using namespace fien;

TEST_F(Link16Test, OpeningRules) {
  const Link16Case cases[] = {
      {{{.what = "'towards' after a 'from' word is absorbed",
         .source = {"talosta", "kohti"},
         .target = {"house", "towards"},
         .codes = "01",
         .at = 3,
         .previous_pending = "from",
         .cls = 8,
         .codes_out = "0188",
         .flag_out = 1}},
       104,
       Link16OpeningRules},
      {{{.what = "a verb after 'joka' takes its third-person form",
         .source = {"mies", "joka", "asuu"},
         .target = {"man", "who", "live"},
         .codes = "0188",
         .at = 5,
         .cls = 3,
         .words_out = "man|who|lives",
         .codes_out = "018803",
         .flag_out = 1},
        {.headword = "asuu"}},
       112,
       Link16OpeningRules},
      {{{.what = "a verb after 'jotka' keeps its form",
         .source = {"miehet", "jotka", "asuvat"},
         .target = {"men", "who", "live"},
         .codes = "0188",
         .at = 5,
         .cls = 3,
         .words_out = "men|who|live",
         .codes_out = "018803",
         .flag_out = 1},
        {.headword = "asuvat"}},
       11202,
       Link16OpeningRules},
      {{{.what = "negation, noun, verb: 'does not' goes before the verb",
         .source = {"ei", "mies", "asu"},
         .target = {"not", "man", "live"},
         .codes = "7801",
         .at = 5,
         .cls = 3,
         .words_out = "|man|does not live",
         .codes_out = "888803",
         .flag_out = 1}},
       117,
       Link16OpeningRules},
      {{{.what = "'then' before a month becomes 'since'",
         .source = {"sitten", "toukokuun"},
         .target = {"then", "may"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "since|may",
         .codes_out = "09"}},
       120,
       Link16OpeningRules},
      {{{.what = "'then' before 'year' becomes 'since'",
         .source = {"sitten", "vuoden"},
         .target = {"then", "year"},
         .codes = "09",
         .at = 3,
         .cls = 1,
         .words_out = "since|year"}},
       12002,
       Link16OpeningRules},
      {{{.what = "the listed man's name makes the tracked possessive 'his'",
         .source = {"Pekka"},
         .target = {"Pekka"},
         .codes = "",
         .at = 1,
         .cls = 2}},
       119,
       Link16OpeningRules,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.TrackedPossessive, u"his"); }},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link16Test, ReflexivesPerfectsAndAdpositions) {
  const Link16Case cases[] = {
      {{{.what = "'itself' for a plural antecedent is 'themselves'",
         .source = {"pesivät", "itsensä"},
         .target = {"washed", "itself"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "washed|themselves"},
        {.tracked = "their"}},
       127,
       Link16ReflexiveAndAdpositionRules},
      {{{.what = "'his' is left alone for a singular antecedent",
         .source = {"pesi", "itsensä"},
         .target = {"washed", "itself"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "washed|itself"},
        {.tracked = "his"}},
       -127,
       Link16ReflexiveAndAdpositionRules},
      {{{.what = "'does not' before a past participle is 'has not'",
         .source = {"hän", "ei", "nähnyt"},
         .target = {"he", "does not", "seen"},
         .codes = "2978",
         .at = 5,
         .cls = 3,
         .words_out = "he|has not|seen"},
        {.verb_form = 2}},
       12802,
       Link16ReflexiveAndAdpositionRules},
      {{{.what = "an adposition goes in front of its noun with 'the'",
         .source = {"talon", "takana"},
         .target = {"house", "behind"},
         .codes = "01",
         .at = 3,
         .cls = 81,
         .words_out = "behind the house",
         .codes_out = "88",
         .flag_out = 1}},
       144,
       Link16ReflexiveAndAdpositionRules},
      {{{.what = "a genitive joins the noun after it",
         .source = {"talon", "katto"},
         .target = {"house", "roof"},
         .codes = "01",
         .at = 3,
         .marks = {{1, "g1"}},
         .cls = 1,
         .genitives = {3},
         .words_out = "house roof",
         .codes_out = "01",
         .flag_out = 1}},
       141,
       Link16ReflexiveAndAdpositionRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link16Test, WordSensesAndParticiples) {
  const Link16Case cases[] = {
      {{{.what = "'Keski- ja': 'Central and', with 'ja' consumed",
         .source = {"Keski", "ja", "Itä-Eurooppa"},
         .target = {"middle"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .words_out = "Central and",
         .marks_out = "g1",
         .source_index_out = 3}},
       207,
       Link16WordSenseAndParticipleRules,
       [](State& st) { st.setTokenAt(2, u"- "); },
       [](const State& st) { EXPECT_EQ(st.genitive(0), 1); }},
      {{{.what = "a separate 'not' after punctuation takes slots of its own",
         .source = {"meni", "pois", "ei"},
         .target = {"went", "away not"},
         .codes = "03",
         .at = 3,
         .cls = 8,
         .codes_out = "038878",
         .flag_out = 1}},
       214,
       Link16WordSenseAndParticipleRules,
       [](State& st) { st.setSlotAt(2, u", "); },
       [](const State& st) {
         EXPECT_EQ(st.slotAt(3), u"away");
         EXPECT_EQ(st.slotAt(5), u"not ");
         EXPECT_EQ(st.TargetIndex, 5);
       }},
      {{{.what = "a simple past is conjugated and coded",
         .source = {"mies", "asui"},
         .target = {"man", "live"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "man|lived",
         .codes_out = "0103",
         .flag_out = 1,
         .marks_out = "  pt"},
        {.verb_form = 1}},
       227,
       Link16WordSenseAndParticipleRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link16Test, VerbCoordinationLooksTheSecondVerbUp) {
  s.UserDatabaseText() = u"\r\nmyy{3}sell\r\n";
  const Link16Case found = {{{.what = "'ostaa ja myy': both verbs in one slot",
                              .source = {"mies", "ostaa", "ja", "myy", "autoja"},
                              .target = {"man", "buy"},
                              .codes = "01",
                              .at = 3,
                              .cls = 3,
                              .words_out = "man|buys and sells",
                              .codes_out = "0103",
                              .flag_out = 1,
                              .source_index_out = 7},
                             {.headword = "ostaa"}},
                            216,
                            Link16WordSenseAndParticipleRules};
  Run(found);
  s.UserDatabaseText() = u"\r\n";
  const Link16Case missing = {{{.what = "an unknown second verb leaves no trace",
                                .source = {"mies", "ostaa", "ja", "xyzzy", "autoja"},
                                .target = {"man", "buy"},
                                .codes = "01",
                                .at = 3,
                                .cls = 3,
                                .words_out = "man|buys",
                                .codes_out = "0103",
                                .flag_out = 1,
                                .source_index_out = 3},
                               {.headword = "ostaa"}},
                              216,
                              Link16WordSenseAndParticipleRules,
                              nullptr,
                              [](const State& st) { EXPECT_EQ(st.Headword, u"ostaa"); }};
  Run(missing);
}

TEST_F(Link16Test, BeingPhraseMerges) {
  const Link16Case cases[] = {
      {{{.what = "'in the house being people,': the head goes in front",
         .source = {"talossa", "olevat", "ihmiset"},
         .target = {"in the house", "being", "people"},
         .codes = "0188",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "people in the house||",
         .codes_out = "888888",
         .flag_out = 1}},
       251,
       Link16GenitiveAndBeingPhraseRules,
       [](State& st) {
         st.setTokenAt(6, u", ");
         st.SourceTokenCount = 6;
       }},
      {{{.what = "a modifier and noun head join, then go in front at the comma",
         .source = {"talossa", "olevat", "vanhat", "ihmiset"},
         .target = {"in the house", "being", "old", "people"},
         .codes = "018805",
         .at = 7,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "old people in the house||",
         .codes_out = "888801",
         .flag_out = 1}},
       249,
       Link16GenitiveAndBeingPhraseRules,
       [](State& st) {
         st.setTokenAt(8, u", ");
         st.SourceTokenCount = 8;
       }},
      {{{.what = "before a blank the noun only joins the growing head",
         .source = {"talossa", "olevat", "vanhat", "ihmiset", "asuvat"},
         .target = {"in the house", "being", "city", "people"},
         .codes = "018801",
         .at = 7,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "in the house|being|city people",
         .codes_out = "018801",
         .flag_out = 1}},
       250,
       Link16GenitiveAndBeingPhraseRules},
      {{{.what = "'in the house's roof': a pending preposition before a genitive",
         .source = {"talon", "katolla"},
         .target = {"house", "roof"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .genitives = {1},
         .words_out = "on the house's roof",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "on"}},
       245,
       Link16GenitiveAndBeingPhraseRules},
  };
  for (const auto& c : cases) Run(c);
}

// The word goes on at the being-phrase rules when nothing was merged.
TEST_F(Link16Test, UnmergedWordGoesOnAtTheBeingPhraseRules) {
  const Link16Case c = {{{.what = "no 'being' slot: the word goes on",
                          .source = {"talossa", "olevat", "ihmiset"},
                          .target = {"in the house", "are", "people"},
                          .codes = "0188",
                          .at = 5,
                          .marks = {{1, "pr"}},
                          .cls = 1,
                          .words_out = "in the house|are|people",
                          .codes_out = "0188"}},
                        251,
                        Link16GenitiveAndBeingPhraseRules,
                        nullptr};
  Run(c);
}

// The sentence-final "ole" after "and not" is emptied, and the sentence keeps
// its length, so the words before it and the final mark are still
// translated.
TEST_F(Link16Test, FinalOleIsEmptiedWithoutShorteningTheSentence) {
  const Link16Case c = {{{.what = "'eikä ... ole'",
                          .source = {"eikä", "mene", "ole"},
                          .target = {"and not"},
                          .codes = "",
                          .at = 1,
                          .cls = 9}},
                        102,
                        Link16OpeningRules,
                        [](State& st) {
                          st.setTokenAt(6, u".");
                          st.SourceTokenCount = 6;
                        },
                        [](const State& st) {
                          EXPECT_EQ(st.tokenAt(5), u"");
                          EXPECT_EQ(st.SourceTokenCount, 6);
                        }};
  Run(c);
}

TEST_F(Link16Test, MergesAndNegativeVerbs) {
  const Link16Case cases[] = {
      {{{.what = "a perfect after 'is' and an earlier negation: 'has not'",
         .source = {"ei", "hän", "ole", "mennyt"},
         .target = {"not", "he", "is", "gone"},
         .codes = "782995",
         .at = 7,
         .cls = 3,
         .codes_out = "88299503",
         .flag_out = 1},
        {.verb_form = 2}},
       402,
       Link16MergeAndNegationRules,
       nullptr,
       [](const State& st) {
         EXPECT_EQ(st.slotAt(5), u"has not");
         EXPECT_EQ(st.slotAt(1), u"");
       }},
      {{{.what = "'per cent' joins its number with the pending preposition",
         .source = {"5", "prosentilla"},
         .target = {"5", "per cent"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "by 5 per cent",
         .codes_out = "01",
         .flag_out = 1},
        {.pending = "by"}},
       408,
       Link16MergeAndNegationRules},
      {{{.what = "'voi' after an earlier negation is 'cannot'",
         .source = {"en", "voi"},
         .target = {"not", "can"},
         .codes = "78",
         .at = 3,
         .cls = 95,
         .words_out = "|cannot",
         .codes_out = "88"}},
       431,
       Link16AuxiliaryAndNegativeVerbRules,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.CurrentClass, kClassAuxiliary); }},
      {{{.what = "'be' after a singular noun is 'is'",
         .source = {"mies", "olla"},
         .target = {"man", "be late"},
         .codes = "01",
         .at = 3,
         .cls = 3,
         .words_out = "man|is late",
         .codes_out = "0103",
         .flag_out = 1}},
       436,
       Link16AuxiliaryAndNegativeVerbRules},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(Link16Test, ModifierAndGenitiveMerges) {
  const Link16Case cases[] = {
      {{{.what = "two modifiers in one slot",
         .source = {"iso", "punainen"},
         .target = {"big", "red"},
         .codes = "05",
         .at = 3,
         .cls = 5,
         .words_out = "big red",
         .codes_out = "05",
         .flag_out = 1}},
       502,
       Link16ModifierMergeRules},
      {{{.what = "'and' joins the word before it",
         .source = {"talo", "ja"},
         .target = {"house", "and"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "house and",
         .codes_out = "01",
         .flag_out = 1}},
       518,
       Link16ModifierMergeRules},
      {{{.what = "a modifier loses its 'the' when joined with its noun",
         .source = {"iso", "talo"},
         .target = {"the big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "big house",
         .codes_out = "01",
         .flag_out = 1}},
       539,
       Link16ArticleAndParticipleRules},
      {{{.what = "a verb after 'has' is a past participle",
         .source = {"hän", "on", "mennä"},
         .target = {"he", "has", "go"},
         .codes = "2995",
         .at = 5,
         .cls = 3,
         .words_out = "he|has|gone",
         .codes_out = "299503",
         .flag_out = 1}},
       540,
       Link16ArticleAndParticipleRules},
  };
  for (const auto& c : cases) Run(c);
}

// The article choice records the noun as introduced, so it is made only
// where the article is placed.
TEST_F(Link16Test, ArticleAfterBeIsChosenOnlyWhenPlaced) {
  const auto after = [&](std::string_view be) {
    return Link16Case{{{.what = "a modifier after a form of 'be'",
                        .source = {"talo", "on", "iso", "ja", "kaunis"},
                        .target = {"house", be, "big"},
                        .codes = "0195",
                        .at = 5,
                        .cls = 5}},
                      601,
                      Link16ArticleAndHeldVerbRules};
  };
  const std::u16string before = FiEn(s).IntroducedNouns.Text();
  Run(after("are"));
  EXPECT_EQ(Slot(5), "big");
  EXPECT_EQ(FiEn(s).IntroducedNouns.Text(), before);
  Run(after("is"));
  EXPECT_EQ(Slot(5), "a big");
  EXPECT_NE(FiEn(s).IntroducedNouns.Text(), before);
}

TEST_F(Link16Test, PossessionAndAgreement) {
  const Link16Case cases[] = {
      {{{.what = "'miehillä ovat': 'men have', the verb consumed",
         .source = {"miehillä", "ovat", "autot"},
         .target = {"man"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "men have",
         .codes_out = "88",
         .flag_out = 1,
         .pending_out = "",
         .source_index_out = 3},
        {.pending = "with", .plural = 1}},
       631,
       Link16MonthAndPossessionRules},
      {{{.what = "'is not' before a passive participle is 'has not been'",
         .source = {"talo", "ei", "rakennettu"},
         .target = {"house", "is not", "built"},
         .codes = "0178",
         .at = 5,
         .cls = 3,
         .words_out = "house|has not been|built"},
        {.verb_form = 3}},
       724,
       Link16AgreementRules},
      {{{.what = "'he' for a female antecedent is 'she'",
         .source = {"hän", "tulee"},
         .target = {"he comes"},
         .codes = "",
         .at = 1,
         .cls = 3,
         .words_out = "she comes"},
        {.tracked = "her"}},
       713,
       Link16AgreementRules},
  };
  for (const auto& c : cases) Run(c);
}

// A number word records its source position; the noun right after it is
// plural. The position is forgotten at the next sentence head.
TEST_F(Link16Test, NumberWordPluralisesTheNextNounOfTheSameSentenceOnly) {
  testing::SentenceBuilder(s).Source({"kaksi", "talo"}).Target({"two", "house"}).Codes("05").At(3);
  FiEn(s).SavedSourcePosition = 1;
  s.CurrentClass = kClassNoun;
  s.PluralFlag = 0;
  Link16AgreementRules(s);
  EXPECT_EQ(s.PluralFlag, 1);
  s.ResetSentenceHead();
  EXPECT_EQ(FiEn(s).SavedSourcePosition, 0);
}

TEST_F(Link16Test, DegreeWordsAndPendingPrepositions) {
  const Link16Case cases[] = {
      {{{.what = "'noin 5': the degree word takes the number",
         .source = {"noin", "5", "vuotta"},
         .target = {"about"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .words_out = "about 5",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu",
         .source_index_out = 3}},
       837,
       Link16NumeralAndPrepositionRules},
      {{{.what = "the pending preposition goes in front with 'the'",
         .source = {"mies", "puutarhassa"},
         .target = {"man", "garden"},
         .codes = "01",
         .at = 3,
         .cls = 1,
         .words_out = "man|in the garden",
         .codes_out = "0101",
         .flag_out = 1,
         .marks_out = "  pr"},
        {.pending = "in"}},
       844,
       Link16NumeralAndPrepositionRules},
      {{{.what = "'do' with a held verb in a question: 'does the man live'",
         .source = {"asuuko", "mies"},
         .target = {"do", "man"},
         .codes = "03",
         .at = 3,
         .cls = 1,
         .words_out = "does the man live",
         .codes_out = "03",
         .flag_out = 1}},
       1029,
       Link16ClosingVerbRules,
       [](State& st) { st.HeldVerb = u"live"; }},
      {{{.what = "'is' four slots back before a passive participle: 'has been'",
         .source = {"talo", "on", "ei", "rakennettu"},
         .target = {"house", "is", "not", "built"},
         .codes = "019578",
         .at = 7,
         .cls = 3,
         .words_out = "house|has been|not|built"},
        {.verb_form = 3}},
       1034,
       Link16ClosingVerbRules},
  };
  for (const auto& c : cases) Run(c);
}

class MergeAndPhraseAheadTest : public testing::FiEnHelperTest {
 protected:
  // "X- ja Y" with X in output slot `at` and Y two words on.
  void Build(std::initializer_list<std::string_view> source, int at) {
    testing::SentenceBuilder(s).Source(source).Target({"land", "north"}).Codes("01").At(at, 1);
    s.CurrentClass = kClassNoun;
    s.PreviousPluralFlag = 0;
    s.PluralNounMarker = 1;
  }
};

TEST_F(MergeAndPhraseAheadTest, JoinsTheWordAfterJa) {
  s.UserDatabaseText() = u"\r\netelä{1}south\r\n";
  Build({"pohjois", "ja", "etelä", "on"}, 3);
  MergeAndPhraseAhead(s);
  EXPECT_EQ(testing::LiveWords(s), "land|north ja south");
  EXPECT_EQ(s.SourceIndex, 5);
}

TEST_F(MergeAndPhraseAheadTest, UnknownWordLeavesNoTrace) {
  s.UserDatabaseText() = u"\r\n";
  Build({"pohjois", "ja", "xqzzv", "on"}, 3);
  // The analyser has already tried this word here, so it finds nothing (but
  // still takes the plural marker on entry).
  s.AnalyserGuardWord = u"xqzzv";
  s.AnalyserGuardSlot = 3;
  MergeAndPhraseAhead(s);
  EXPECT_EQ(testing::LiveWords(s), "land|north");
  EXPECT_EQ(s.SourceIndex, 1);
  EXPECT_EQ(s.CurrentClass, kClassNoun);
  EXPECT_EQ(s.PreviousPluralFlag, 0);
}

TEST_F(MergeAndPhraseAheadTest, LooksNothingUpPastTheSentence) {
  s.UserDatabaseText() = u"\r\n";
  Build({"pohjois", "ja"}, 3);
  s.LookupKey = u"pohjois";
  MergeAndPhraseAhead(s);
  EXPECT_EQ(s.LookupKey, u"pohjois");
  EXPECT_EQ(testing::LiveWords(s), "land|north");
}

// A phrase Y is placed in its own slot, which lies at the separator position
// after X's slot: a merge the placement makes there would join Y into the
// separator before X. It is put back, and X and Y are joined as they stand.
TEST_F(MergeAndPhraseAheadTest, PlacementMergeAtTheSeparatorPositionIsPutBack) {
  s.UserDatabaseText() = u"\r\netelä{9}at the south\r\n";
  Build({"pohjois", "ja", "etelä", "on"}, 3);
  s.PendingWord = u"in";
  MergeAndPhraseAhead(s);
  EXPECT_EQ(testing::LiveWords(s), "land|north ja at the south");
  EXPECT_EQ(s.slotAt(2), u" ");
  EXPECT_EQ(testing::CodesOf(s), "01");
  EXPECT_EQ(s.SourceIndex, 5);
}

}  // namespace
}  // namespace kelvor
