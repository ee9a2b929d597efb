#include <algorithm>
#include <string>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "lexicon/word_lists.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

class ClassifyAdpositionTest : public testing::FiEnHelperTest {
 protected:
  void SetUp() override {
    FiEnHelperTest::SetUp();
    s.FinnishPostpositions = u" alkupuolella väli kesken ympäri ";
    s.ComplexPrepositions = BuiltInComplexPrepositions();
  }

  // The rules that fired, by number. `after` is the token after the word
  // when it is not a blank (a mark).
  std::vector<int> Run(const TailCase& c, std::u16string_view after = u" ") {
    testing::BuildTailCase(s, c);
    s.setTokenAt(s.SourceIndex + 1, after);
    s.SourceTokenCount = std::max(s.SourceTokenCount, s.SourceIndex + 1);
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& f) {
      if (std::string(f.procedure) == "ClassifyAdposition") fired.push_back(f.rule);
    };
    ClassifyAdposition(s);
    testing::ExpectCase(s, c.sentence, WordFinished(s) ? 1 : 0);
    if (c.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, c.class_out) << c.sentence.what;
    }
    s.RuleTrace = nullptr;
    return fired;
  }
  void RunAll(std::initializer_list<TailCase> cases) {
    for (const TailCase& c : cases) Run(c);
  }
};

TEST_F(ClassifyAdpositionTest, FinnishPostpositionsAndComplexPrepositionsReturnAtOnce) {
  const TailCase kesken = {{.what = "a postposition of the list keeps its translation",
                            .source = {"kokouksen", "kesken"},
                            .target = {"meeting", "in the middle"},
                            .codes = "01",
                            .at = 3,
                            .cls = 9,
                            .words_out = "meeting|in the middle"},
                           {},
                           81};
  EXPECT_EQ(Run(kesken), std::vector<int>{1});
  RunAll({
      {{.what = "the list is searched case-sensitively",
        .source = {"Kesken"},
        .target = {"in the middle"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "in the middle of"},
       {},
       81},
      {{.what = "an English complex preposition",
        .source = {"keskellä"},
        .target = {"in the middle of"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "in the middle of"},
       {},
       81},
      {{.what = "an empty slot is no entry of a list",
        .source = {"jotain"},
        .target = {""},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = ""},
       {},
       9},
  });
}

TEST_F(ClassifyAdpositionTest, PhrasesCompletedAsEnglishPrepositions) {
  RunAll({
      {{.what = "'in the middle' is completed",
        .source = {"keskellä"},
        .target = {"in the middle"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "in the middle of"},
       {},
       81},
      {{.what = "'at the end' takes the article of the next noun with it",
        .source = {"lopussa"},
        .target = {"at the end"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "at the end of the "},
       {},
       81},
      {{.what = "'ahead' for 'edessä' is 'in front of'",
        .source = {"talon", "edessä"},
        .target = {"house", "ahead"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .words_out = "house|in front of"},
       {},
       81},
      {{.what = "an empty slot for 'kanssa' is 'with'",
        .source = {"kanssa"},
        .target = {""},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "with"},
       {},
       81},
      {{.what = "'while starting' is 'starting' for any word; the pending word stays",
        .source = {"alkaen"},
        .target = {"while starting"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "starting",
        .pending_out = "from"},
       {.pending = "from"},
       81},
      {{.what = "'reserve' for 'varalle' is 'in case of' and drops the pending word",
        .source = {"varalle"},
        .target = {"reserve"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "in case of",
        .pending_out = ""},
       {.pending = "to"},
       81},
      {{.what = "'reserve' for any other word stays a noun",
        .source = {"reservi"},
        .target = {"reserve"},
        .codes = "",
        .at = 1,
        .cls = 4,
        .words_out = "reserve"},
       {},
       4},
      {{.what = "'ympärille' after a genitive noun is 'around'",
        .source = {"talon", "ympärille"},
        .target = {"house", "to around"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .genitives = {1},
        .words_out = "house|around"},
       {},
       81},
      {{.what = "'ympärille' opening the sentence is left alone",
        .source = {"ympärille"},
        .target = {"to around"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "to around"},
       {},
       9},
      {{.what = "'over' after a genitive noun is an adposition",
        .source = {"talon", "yli"},
        .target = {"house", "over"},
        .codes = "09",
        .at = 3,
        .cls = 9,
        .genitives = {1},
        .words_out = "house|over"},
       {},
       81},
      {{.what = "'over inside' after a genitive noun is an adposition",
        .source = {"talon", "sisällä"},
        .target = {"house", "over inside"},
        .codes = "09",
        .at = 3,
        .cls = 9,
        .genitives = {1},
        .words_out = "house|over inside"},
       {},
       81},
  });
}

TEST_F(ClassifyAdpositionTest, AmountOf) {
  RunAll({
      {{.what = "already an adposition",
        .source = {"määrältään"},
        .target = {"amount"},
        .codes = "",
        .at = 1,
        .cls = 81,
        .words_out = "amount of"},
       {},
       81},
      {{.what = "after a noun",
        .source = {"veden", "paljous"},
        .target = {"water", "amount"},
        .codes = "01",
        .at = 3,
        .cls = 4,
        .words_out = "water|amount of"},
       {.previous_class = 1},
       81},
      {{.what = "for 'määrä'",
        .source = {"määrä"},
        .target = {"amount"},
        .codes = "",
        .at = 1,
        .cls = 4,
        .words_out = "amount of"},
       {},
       81},
      {{.what = "otherwise it stays",
        .source = {"on", "paljous"},
        .target = {"is", "amount"},
        .codes = "03",
        .at = 3,
        .cls = 4,
        .words_out = "is|amount"},
       {.previous_class = 3},
       4},
  });
}

TEST_F(ClassifyAdpositionTest, SomeRowsHoldOnlyBeforeAMark) {
  // "is ordering" for "määrää" after a noun: before a mark always, before a
  // blank only after a genitive.
  TailCase c = {{.what = "'is ordering' for 'määrää'",
                 .source = {"veden", "määrää", "on"},
                 .target = {"water", "is ordering"},
                 .codes = "01",
                 .at = 3,
                 .cls = 4,
                 .words_out = "water|amount of"},
                {.previous_class = 3},
                81};
  Run(c, u", ");
  c.sentence.words_out = "water|is ordering";
  c.class_out = 4;
  Run(c);
  c.sentence.marks = {{1, "g1"}};
  c.sentence.words_out = "water|amount of";
  c.class_out = 81;
  Run(c);
  // "over" in any mix of capitals, only before a mark.
  TailCase over = {
      {.what = "'Over'", .source = {"Yli"}, .target = {"Over"}, .codes = "", .at = 1, .cls = 9},
      {},
      81};
  Run(over, u"!");
  over.class_out = 9;
  Run(over);
}

TEST_F(ClassifyAdpositionTest, VerbalNounsGetTheirPreposition) {
  RunAll({
      {{.what = "-miseksi with a pending 'for'",
        .source = {"parantamiseksi"},
        .target = {"improving"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "for improving",
        .pending_out = ""},
       {.pending = "for"},
       81},
      {{.what = "-miseen tested on six letters",
        .source = {"parantamiseen"},
        .target = {"improving"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "for improving",
        .pending_out = ""},
       {.pending = "for"},
       81},
      {{.what = "-misellä with a pending 'on' is 'by'",
        .source = {"parantamisella"},
        .target = {"improving"},
        .codes = "",
        .at = 1,
        .cls = 9,
        .words_out = "by improving",
        .pending_out = ""},
       {.pending = "on"},
       81},
      {{.what = "'conducting' with a pending 'for': the 'for' is placed once",
        .source = {"tutkimuksen", "suoritukseksi"},
        .target = {"research", "conducting"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .words_out = "research|for carrying out",
        .pending_out = ""},
       {.pending = "for"},
       81},
  });
}

TEST_F(ClassifyAdpositionTest, RulesOfOtherShapes) {
  RunAll({
      {{.what = "'from the value' after a numeral is 'worth'",
        .source = {"100", "arvosta"},
        .target = {"100", "from the value"},
        .codes = "05",
        .at = 3,
        .marks = {{1, "Nu"}},
        .cls = 9,
        .words_out = "100|worth",
        .codes_out = "01",
        .pending_out = ""},
       {.pending = "from"},
       81},
      {{.what = "'in connection to' after a noun with 'to': the noun is its genitive",
        .source = {"kokoukseen", "liittyen"},
        .target = {"to meeting", "in connection to"},
        .codes = "05",
        .at = 3,
        .previous_pending = "to",
        .cls = 9,
        .codes_out = "01"},
       {},
       81},
      {{.what = "'in connection to' otherwise: only the class",
        .source = {"on", "liittyen"},
        .target = {"is", "in connection to"},
        .codes = "03",
        .at = 3,
        .cls = 9,
        .codes_out = "03"},
       {.previous_class = 3},
       81},
      {{.what = "'alun jälkeen' after a genitive takes 'jälkeen' with it",
        .source = {"sodan", "alun", "jälkeen"},
        .target = {"war", "beginning"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .genitives = {1, 3},
        .words_out = "war|since the beginning of",
        .source_index_out = 5},
       {},
       81},
      {{.what = "'matkaaville' after 'from ...'",
        .source = {"Helsingistä", "matkaaville"},
        .target = {"from Helsinki", "traveling"},
        .codes = "05",
        .at = 3,
        .cls = 9,
        .words_out = "from Helsinki|to those travelling",
        .codes_out = "01"},
       {},
       81},
      {{.what = "'while starting' after a numeral: 'starting at', an 'at' before emptied",
        .source = {"kello", "10", "alkaen"},
        .target = {"at", "10", "while starting"},
        .codes = "0905",
        .at = 5,
        .marks = {{3, "Nu"}},
        .cls = 9,
        .words_out = "|10|starting at"},
       {},
       81},
      {{.what = "'while starting' after another modifier: the 'at' is emptied all the same",
        .source = {"kello", "uusi", "alkaen"},
        .target = {"at", "new", "while starting"},
        .codes = "0905",
        .at = 5,
        .cls = 9,
        .words_out = "|new|starting"},
       {},
       81},
  });
}

TEST_F(ClassifyAdpositionTest, ByPhraseEndsTheWordAfterAVerb) {
  const TailCase after_noun = {{.what = "after a noun: an adposition",
                                .source = {"talo", "rakentamalla"},
                                .target = {"house", "by building"},
                                .codes = "01",
                                .at = 3,
                                .cls = 9,
                                .codes_out = "01"},
                               {.previous_class = 1},
                               81};
  Run(after_noun);
  EXPECT_FALSE(WordFinished(s));
  const TailCase after_verb = {{.what = "after a verb: a phrase of its own, finished here",
                                .source = {"voitti", "juoksemalla"},
                                .target = {"won", "by running"},
                                .codes = "03",
                                .at = 3,
                                .cls = 9,
                                .codes_out = "0388",
                                .flag_out = 1},
                               {.previous_class = 3},
                               8};
  const std::vector<int> fired = Run(after_verb);
  EXPECT_TRUE(WordFinished(s));
  EXPECT_EQ(fired.back(), 159) << "nothing runs after it";
}

TEST_F(ClassifyAdpositionTest, BehindAndNightBetweenAfterAGenitiveReturn) {
  const TailCase behind = {{.what = "'back' for 'takan' after a genitive noun",
                            .source = {"talon", "takan"},
                            .target = {"house", "back"},
                            .codes = "01",
                            .at = 3,
                            .cls = 9,
                            .genitives = {1},
                            .words_out = "house|behind"},
                           {},
                           81};
  EXPECT_EQ(Run(behind), (std::vector<int>{39, 124}));
  TailCase pending = behind;
  pending.word.pending = "from";
  EXPECT_EQ(Run(pending), (std::vector<int>{39}));

  const TailCase night = {{.what = "'night between' after a genitive noun",
                           .source = {"maanantain", "välinen"},
                           .target = {"Monday", "night between"},
                           .codes = "01",
                           .at = 3,
                           .cls = 9,
                           .genitives = {1}},
                          {},
                          81};
  EXPECT_EQ(Run(night), (std::vector<int>{138}));
  TailCase no_genitive = night;
  no_genitive.sentence.genitives = {};
  EXPECT_EQ(Run(no_genitive), (std::vector<int>{142}));
}

TEST_F(ClassifyAdpositionTest, RideRulesAndTheSecondPass) {
  RunAll({
      {{.what = "'on the ride' after a genitive noun: 'riding on'",
        .source = {"hevosen", "selässä"},
        .target = {"horse", "on the ride"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .genitives = {1},
        .words_out = "horse|riding on"},
       {},
       81},
      {{.what = "otherwise, with no previous pending word and no tracked possessive: 'riding'",
        .source = {"hevonen", "selässä"},
        .target = {"horse", "on the ride"},
        .codes = "01",
        .at = 3,
        .cls = 9,
        .words_out = "horse|riding"},
       {.tracked = ""},
       81},
  });
  // A second pass sees what the first wrote: "in the middle of" now returns
  // at the list of complex prepositions.
  const TailCase first = {{.what = "first pass",
                           .source = {"keskellä"},
                           .target = {"in the middle"},
                           .codes = "",
                           .at = 1,
                           .cls = 9,
                           .words_out = "in the middle of"},
                          {},
                          81};
  Run(first);
  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.push_back(f.rule); };
  ClassifyAdposition(s);
  EXPECT_EQ(fired, std::vector<int>{2});
}

}  // namespace
}  // namespace kelvor
