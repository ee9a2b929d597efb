#include "fi_en/link3/link3_rules.h"

#include <functional>
#include <utility>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/link3/link3_steps.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using testing::TailCase;

// A sentence state for one run of the third link's rules, whether the run
// is to end the word, and what the state needs beyond the table row.
using Link3Case = testing::LinkEndsCase;

class Link3RulesTest : public testing::FiEnHelperTest {
 protected:
  void Run(const Link3Case& c, bool (*group)(State&)) {
    testing::BuildTailCase(s, c.tail);
    s.TypedWordBackup = s.TypedWord;
    s.PreviousHeadword.clear();
    if (c.extra) c.extra(s);
    testing::ExpectLinkEnds(s, c, group(s));
  }
  void RunAll(std::initializer_list<Link3Case> cases, bool (*group)(State&)) {
    for (const auto& c : cases) Run(c, group);
  }
};

TEST_F(Link3RulesTest, OpeningJoinsNumbersAndClockHours) {
  RunAll(
      {
          {{{.what = "a number word joins the number word before it",
             .source = {"kaksisataa", "tuhatta"},
             .target = {"two", "hundred"},
             .codes = "05",
             .at = 3,
             .cls = 5,
             .words_out = "two hundred",
             .codes_out = "05",
             .flag_out = 1,
             .marks_out = "Nu"}},
           true},
          {{{.what = "'up to' after a number goes in front of it",
             .source = {"50", "asti"},
             .target = {"50", "up to"},
             .codes = "05",
             .at = 3,
             .cls = 9,
             .words_out = "up to the 50",
             .codes_out = "05",
             .flag_out = 1}},
           true},
          {{{.what = "an hour after 'kello' is written as a clock time",
             .source = {"kello", "7"},
             .target = {"clock", "7"},
             .codes = "01",
             .at = 3,
             .cls = 5,
             .words_out = "clock|07:00"}}},
          {{{.what = "a two-digit hour keeps its digits",
             .source = {"kello", "11"},
             .target = {"clock", "11"},
             .codes = "01",
             .at = 3,
             .cls = 5,
             .words_out = "clock|11:00"}}},
          {{{.what = "a longer number after 'kello' is no hour",
             .source = {"kello", "7.5"},
             .target = {"clock", "7.5"},
             .codes = "01",
             .at = 3,
             .cls = 5,
             .words_out = "clock|7.5"}}},
          {{{.what = "a noun before 'between' and a pair joined by 'and' become one slot",
             .source = {"Helsingin", "ja", "Turun", "välinen", "tie"},
             .target = {"Helsinki and Turku", "between", "road"},
             .codes = "0188",
             .at = 5,
             .from = 9,
             .words_out = "road between Helsinki and Turku",
             .codes_out = "88",
             .flag_out = 1}},
           true},
      },
      fien::Link3OpeningRules);
}

// A pending "without" stays on an abessive noun and on a modifier, and is
// dropped from the partitive of an -us noun and from a verb.
TEST_F(Link3RulesTest, WithoutStaysOnAnAbessive) {
  const auto without = [](std::string_view what, std::string_view typed, std::string_view headword,
                          int cls, std::string_view pending_out) {
    return Link3Case{{{.what = what,
                       .source = {"hän", "lähti", typed},
                       .target = {"he", "left", "money"},
                       .codes = "2903",
                       .at = 5,
                       .cls = cls,
                       .pending_out = pending_out},
                      {.pending = "without", .headword = headword}}};
  };
  for (auto group : {fien::Link3OpeningRules, fien::Link3TimeAgreementRules}) {
    RunAll({without("an abessive noun", "rahatta", "raha", 1, "without"),
            without("an abessive name", "Liisatta", "Liisa", 2, "without"),
            without("an abessive modifier", "ehdoitta", "ehdoton", 5, "without")},
           group);
  }
  RunAll({without("the partitive of an -us noun", "rakkautta", "rakkaus", 1, "")},
         fien::Link3OpeningRules);
  RunAll({without("a verb", "syömättä", "syödä", 3, "")}, fien::Link3TimeAgreementRules);
}

TEST_F(Link3RulesTest, NumbersPronounsAndPairs) {
  RunAll(
      {
          {{{.what = "'per cent' after a number joins it and leaves the word uncoded",
             .source = {"50", "prosenttia"},
             .target = {"50", "per cent"},
             .codes = "05",
             .at = 3,
             .cls = 1,
             .words_out = "50 per cent",
             .codes_out = ""}}},
          {{{.what = "a translation ending in a negated auxiliary is absorbed",
             .source = {"hän", "ei"},
             .target = {"he", "he does not"},
             .codes = "29",
             .at = 3,
             .cls = 8,
             .codes_out = "2988",
             .flag_out = 1}},
           true},
          {{{.what = "'for years' before a number and 'asti' stays for the later rules",
             .source = {"vuotta", "2005", "asti"},
             .target = {"for years"},
             .codes = "",
             .at = 1,
             .cls = 9,
             .words_out = "for years"}}},
          {{{.what = "a noun opening a noun-verb sentence changes places with the first noun",
             .source = {"talossa", "asui", "mies"},
             .target = {"in the house", "lived", "man"},
             .codes = "0103",
             .at = 5,
             .marks = {{1, "pr"}},
             .words_out = "man|lived|in the house",
             .codes_out = "010388",
             .flag_out = 1},
            {.headword = "mies"}},
           true,
           [](State& s) {
             s.setTokenAt(6, u".");
             s.SourceTokenCount = 6;
           }},
      },
      fien::Link3NumberPronounRules);
}

TEST_F(Link3RulesTest, NegationSplitsAndModals) {
  RunAll(
      {
          {{{.what = "'and not' splits into the conjunction and a negation slot",
             .source = {"talo", "eikä"},
             .target = {"house", "and not"},
             .codes = "01",
             .at = 3,
             .cls = 9,
             .words_out = "house|and|not",
             .codes_out = "018878",
             .flag_out = 1}},
           true},
          {{{.what = "a modal after a negation word is negated and the word absorbed",
             .source = {"en", "voisi"},
             .target = {"not", "could go"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "|could not go",
             .codes_out = "8888",
             .flag_out = 1}},
           true},
          {{{.what = "RuleLink3#407: a pending 'would' turns 'doesn't' into 'wouldn't'",
             .source = {"ei", "menisi"},
             .target = {"doesn't", "go"},
             .codes = "03",
             .at = 3,
             .cls = 3,
             .words_out = "wouldn't|go"},
            {.pending = "would"}},
           false},
          {{{.what = "an already negated modal is not negated twice, and takes in the negation word",
             .source = {"en", "saa"},
             .target = {"not", "must not"},
             .codes = "78",
             .at = 3,
             .cls = 3,
             .words_out = "|must not",
             .codes_out = "8888",
             .flag_out = 1},
            {.verb_form = 1}},
           true},
      },
      fien::Link3NegationRules);
}

TEST_F(Link3RulesTest, ButNotKeepsOnlyTheConjunction) {
  Run({{{.what = "'but not' gives 'but' and its own negation slot",
         .source = {"talo", "muttei"},
         .target = {"house", "but not"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "house|but|not",
         .codes_out = "018878",
         .flag_out = 1}},
       true},
      fien::Link3ClockAuxiliaryRules);
}

TEST_F(Link3RulesTest, YearNumberBeforeUntilIsLeftForTheLaterRules) {
  RunAll(
      {
          {{{.what = "the year number joins 'year'",
             .source = {"vuonna", "2005", "talo"},
             .target = {"year"},
             .codes = "",
             .at = 1,
             .cls = 9,
             .words_out = "year 2005",
             .source_index_out = 3}}},
          {{{.what = "before 'saakka' the number stays",
             .source = {"vuodesta", "2005", "saakka"},
             .target = {"year"},
             .codes = "",
             .at = 1,
             .cls = 9,
             .words_out = "year",
             .source_index_out = 1}}},
      },
      fien::Link3GenitiveSenseRules);
}

TEST_F(Link3RulesTest, DeclinedParticipleClauseDoesNotEndTheWord) {
  Run({{{.what = "a participle pattern the sub-list declines does not end the word",
         .source = {"mies", "näki", "koiran", "kissan"},
         .target = {"man", "saw", "a dog", "cat"},
         .codes = "010301",
         .at = 7,
         .words_out = "man|saw|dog|cat",
         .codes_out = "010301"}},
       false,
       nullptr},
      fien::Link3NounJoinRules);
}

// A sentence of one word reads as a heading: the mark the program supplied
// becomes a colon, a typed mark stays.
TEST_F(Link3RulesTest, OneWordSentenceKeepsATypedMark) {
  struct Row {
    const char16_t* mark;
    bool supplied;
    const char* out;
  };
  for (const Row& row : {Row{u".", true, ":"}, Row{u".", false, "."}, Row{u"?", false, "?"}}) {
    testing::BuildTailCase(
        s, {{.what = "one word", .source = {"Auto"}, .target = {"Car"}, .at = 1, .cls = 9}});
    s.CodeString.clear();
    s.setTokenAt(2, row.mark);
    s.SourceTokenCount = 2;
    s.FinalMarkSupplied = row.supplied;
    fien::Link3MergeFixRules(s);
    EXPECT_EQ(ToUtf8(s.tokenAt(2)), row.out);
    EXPECT_EQ(s.SourceTokenCount, 2);
  }
}

// The inner block: its answer tells whether it finished the word.
class Link3BlockTest : public Link3RulesTest {
 protected:
  void RunBlock(const Link3Case& c) {
    testing::BuildTailCase(s, c.tail);
    s.TypedWordBackup = s.TypedWord;
    if (c.extra) c.extra(s);
    const Finish said = RuleLink3Block(s);
    const auto& what = c.tail.sentence.what;
    testing::ExpectCase(s, c.tail.sentence, testing::AnswerNumber(said));
    if (c.tail.class_out >= 0) {
      EXPECT_EQ(s.CurrentClass, c.tail.class_out) << what;
    }
  }
};

TEST_F(Link3BlockTest, AnswersOfFinishedAndLeftWords) {
  const auto question = [](State& s) {
    s.setTokenAt(6, u"?");
    s.SourceTokenCount = 6;
  };
  RunBlock({{{.what = "in a question 'i have' becomes 'have I'",
              .source = {"minulla", "aikaa"},
              .target = {"i have", "time"},
              .codes = "01",
              .at = 3,
              .cls = 3,
              .words_out = "i have|time"}},
            false});
  RunBlock({{{.what = "in a question the current 'i have' becomes 'have I'",
              .source = {"onko", "minulla"},
              .target = {"is", "i have"},
              .codes = "95",
              .at = 3,
              .cls = 9,
              .words_out = "is|have I"},
             {.headword = "minulla", .typed = "minulla"}},
            false,
            question});
  RunBlock({{{.what = "a number after 'year' joins it and ends the word",
              .source = {"vuosi", "1999"},
              .target = {"year", "1999"},
              .codes = "01",
              .at = 3,
              .cls = 5,
              .words_out = "year 1999",
              .codes_out = "01",
              .flag_out = 1}},
            true});
  RunBlock({{{.what = "a subject pronoun opening the sentence is coded '29'",
              .source = {"hän"},
              .target = {"he"},
              .codes = "",
              .at = 1,
              .cls = 1,
              .codes_out = "29",
              .flag_out = 1}},
            true,
            [](State& s) { s.Headword = u"hän"; }});
  RunBlock({{{.what = "a noun with a pending word leaves the block unfinished",
              .source = {"iso", "talossa"},
              .target = {"big", "house"},
              .codes = "05",
              .at = 3,
              .cls = 1,
              .words_out = "big|house"},
             {.pending = "in", .headword = "talo"}},
            false});
  RunBlock({{{.what = "noun, participle with 'by' and genitive become one slot coded once",
              .source = {"miehen", "tekemä", "talo"},
              .target = {"man", "made by", "house"},
              .codes = "0103",
              .at = 5,
              .marks = {{1, "g1"}, {3, "pp"}},
              .words_out = "house made by the man",
              .codes_out = "88",
              .flag_out = 1},
             {.headword = "talo"}},
            true});
}

// The article before a slot and the nouns it has met in the run.
TEST_F(Link3RulesTest, ArticleBeforeASlot) {
  struct Row {
    const char* what;
    const char* slot;
    const char* mentioned;
    int plural;
    const char* typed;
    const char* out;
  };
  const Row rows[] = {
      {"a consonant takes 'a'", "car", " ", 0, "auto", "a car"},
      {"a vowel takes 'an'", "apple", " ", 0, "auto", "an apple"},
      {"'hour' takes 'an'", "hour", " ", 0, "auto", "an hour"},
      {"'university' takes 'a'", "university", " ", 0, "auto", "a university"},
      {"'eu' takes 'a'", "european", " ", 0, "auto", "a european"},
      {"the list matches whole slots only", "hour glass", " ", 0, "auto", "a hour glass"},
      {"a noun met before takes 'the'", "car", " car ", 0, "auto", "the car"},
      {"a plural noun takes 'the'", "cars", " ", 1, "auto", "the cars"},
      {"a capitalised slot takes none", "Ford", " ", 0, "auto", "Ford"},
      {"an inflected noun takes none", "car", " ", 0, "autossa", "car"},
  };
  for (const Row& row : rows) {
    s.CodeString = u"0103";
    s.TargetIndex = 5;
    s.Headword = u"auto";
    s.TypedWord = U(row.typed);
    s.CurrentClass = kClassNoun;
    s.PluralFlag = row.plural;
    s.PreviousPluralFlag = 0;
    FiEn(s).MentionedNouns = U(row.mentioned);
    std::u16string slot = U(row.slot);
    PrependArticleToSlot(s, slot);
    EXPECT_EQ(ToUtf8(slot), row.out) << row.what;
  }
}

// A superlative before the noun takes "the" whatever its first letter; an
// adjective that only ends like one ("honest") keeps "a" or "an".
TEST_F(Link3RulesTest, ArticleBeforeASuperlative) {
  const struct {
    const char* slot;
    const char* finnish;
    const char* out;
  } rows[] = {
      {"best", "paras", "the best"},
      {"most beautiful", "kaunein", "the most beautiful"},
      {"cheapest", "halvimman", "the cheapest"},
      {"oldest", "vanhinta", "the oldest"},
      {"honest", "rehellinen", "an honest"},
      {"old", "vanha", "an old"},
  };
  for (const auto& row : rows) {
    testing::SentenceBuilder(s).Source({row.finnish, "hotelli"}).Target({row.slot, "hotel"}).Codes("05").At(3);
    s.Headword = s.TypedWord = u"hotelli";
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 0;
    s.PreviousPluralFlag = 0;
    FiEn(s).MentionedNouns = u" ";
    std::u16string slot = U(row.slot);
    PrependArticleToSlot(s, slot);
    EXPECT_EQ(ToUtf8(slot), row.out) << row.finnish;
  }
}

TEST_F(Link3RulesTest, ArticleRemembersTheNounsItMet) {
  s.CodeString = u"0103";
  s.TargetIndex = 5;
  s.Headword = s.TypedWord = u"auto";
  s.CurrentClass = kClassNoun;
  std::u16string first = u"car";
  PrependArticleToSlot(s, first);
  std::u16string second = u"car";
  PrependArticleToSlot(s, second);
  EXPECT_EQ(ToUtf8(first), "a car");
  EXPECT_EQ(ToUtf8(second), "the car");
  EXPECT_EQ(ToUtf8(FiEn(s).MentionedNouns), " car ");
}

TEST(Link3Steps, NegatedModalsAndClockTimes) {
  std::u16string text = u"could go";
  EXPECT_TRUE(fien::NegateModal(text, u"could", u"could not"));
  EXPECT_EQ(ToUtf8(text), "could not go");
  // A modal already negated keeps one "not", and still takes in the
  // negation word that called for it.
  text = u"could not go";
  EXPECT_TRUE(fien::NegateModal(text, u"could", u"could not"));
  EXPECT_EQ(ToUtf8(text), "could not go");
  text = u"couldn't go";
  EXPECT_TRUE(fien::NegateModal(text, u"could", u"could not"));
  EXPECT_EQ(ToUtf8(text), "couldn't go");
  text = u"can go";
  EXPECT_FALSE(fien::NegateModal(text, u"could", u"could not"));
  EXPECT_EQ(ToUtf8(text), "can go");
  EXPECT_EQ(ToUtf8(fien::ClockTime(u"8")), "08:00");
  EXPECT_EQ(ToUtf8(fien::ClockTime(u"12")), "12:00");
  EXPECT_EQ(ToUtf8(fien::ClockTime(u"08")), "8:00");
  EXPECT_EQ(ToUtf8(fien::ClockTime(u"120")), "");
  EXPECT_EQ(ToUtf8(fien::ClockTime(u"0")), "");
}

}  // namespace
}  // namespace kelvor
