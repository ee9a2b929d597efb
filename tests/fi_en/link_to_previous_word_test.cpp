#include "tests/fi_en/fi_en_fixture.h"
#include "fi_en/fi_en_state.h"
#include "tests/fi_en/slot_state_case.h"
#include "tests/support/finish_check.h"

namespace kelvor {
namespace {

using testing::SlotStateCase;

class LinkToPreviousWordTest : public testing::FiEnHelperTest {
 protected:
  void Run(const SlotStateCase& c) {
    testing::BuildCase(s, c);
    testing::ExpectCase(s, c, testing::AnswerNumber(LinkToPreviousWord(s)));
  }
};

TEST_F(LinkToPreviousWordTest, OpeningRules) {
  const SlotStateCase cases[] = {
      {.what = "a leading 'as' goes to the pending word",
       .source = {"hän", "opettajana"},
       .target = {"he", "as a teacher"},
       .codes = "29",
       .at = 3,
       .words_out = "he|teacher",
       .codes_out = "29",
       .pending_out = "as"},
      {.what = "'as' is removed as a whole word only",
       .source = {"hän", "asemana"},
       .target = {"he", "as a gas station"},
       .codes = "29",
       .at = 3,
       .words_out = "he|gas station",
       .pending_out = "as"},
      {.what = "a degree word before the word is re-coded and marked",
       .source = {"kaikki", "talo"},
       .target = {"all", "House"},
       .codes = "09",
       .at = 3,
       .previous_pending = "in",
       .words_out = "all|house",
       .codes_out = "01",
       .marks_out = "g1  "},
      {.what = "a clock time becomes a genitive noun",
       .source = {"12:30", "talo"},
       .target = {"12:30", "house"},
       .codes = "05",
       .at = 3,
       .previous_pending = "at",
       .words_out = "12.30|house",
       .codes_out = "01",
       .marks_out = "g1  "},
      // A slot of one word enters the preposition block whole: after the
      // word now coded "88" it is finished as a noun behind the pending word
      // (here none, so a blank stands in front of it) and takes its capital.
      {.what = "a genitive noun before a capitalised word takes 'the'",
       .source = {"auton", "Helsinki"},
       .target = {"car", "helsinki"},
       .codes = "01",
       .at = 3,
       .marks = {{1, "g1"}},
       .previous_pending = "in",
       .words_out = "the car| Helsinki",
       .codes_out = "8801",
       .flag_out = 1,
       .marks_out = "  pr"},
      // Cutting the first word keeps a slot without a blank whole: after a
      // number the one word joins it and is not lost.
      {.what = "a one-word slot after a number joins it whole",
       .source = {"kolme", "talo"},
       .target = {"three", "house"},
       .codes = "05",
       .at = 3,
       .marks = {{1, "Nu"}},
       .words_out = " three house",
       .codes_out = "01",
       .flag_out = 1,
       .marks_out = "pr"},
      {.what = "a genitive phrase keeps its text",
       .source = {"vanhan", "Helsinki"},
       .target = {"old car", "helsinki"},
       .codes = "01",
       .at = 3,
       .marks = {{1, "g1"}},
       .previous_pending = "in",
       .words_out = "old car| Helsinki",
       .codes_out = "8801",
       .flag_out = 1},
      {.what = "after a plain noun the word is a noun with a preposition",
       .source = {"kissa", "talossa"},
       .target = {"cat", "in the house"},
       .codes = "01",
       .at = 3,
       .words_out = "cat|in the house",
       .codes_out = "0101",
       .flag_out = 1,
       .marks_out = "  pr"},
      {.what = "the first word of a sentence",
       .source = {"talossa"},
       .target = {"In the house"},
       .codes = "",
       .at = 1,
       .words_out = "in the house",
       .codes_out = "01",
       .flag_out = 1,
       .marks_out = "pr"},
      {.what = "a leading 'to be' goes to the pending word",
       .source = {"hän", "iloiseksi"},
       .target = {"he", "to be a happy"},
       .codes = "29",
       .at = 3,
       .words_out = "he|happy",
       .codes_out = "29",
       .pending_out = "to be"},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(LinkToPreviousWordTest, SentenceOpeningAdessiveBeforeBeBecomesHave) {
  const SlotStateCase cases[] = {
      {.what = "with the company + on",
       .source = {"yhtiöllä", "on", "auto"},
       .target = {"", "with the company"},
       .codes = "88",
       .at = 3,
       .from = 1,
       .words_out = "|company has",
       .codes_out = "8888",
       .flag_out = 1,
       .pending_out = "",
       .source_index_out = 3},
      {.what = "with the company + oli",
       .source = {"yhtiöllä", "oli", "auto"},
       .target = {"", "with the company"},
       .codes = "88",
       .at = 3,
       .from = 1,
       .words_out = "|company had",
       .codes_out = "8888",
       .flag_out = 1},
      {.what = "with the company + ei ole",
       .source = {"yhtiöllä", "ei ole", "autoa"},
       .target = {"", "with the company"},
       .codes = "88",
       .at = 3,
       .from = 1,
       .words_out = "|company has not",
       .codes_out = "8888",
       .flag_out = 1},
      {.what = "earlier codes are absorbed, one code is added",
       .source = {"yhtiöllä", "on", "auto"},
       .target = {"", "", "with the company"},
       .codes = "0188",
       .at = 5,
       .from = 1,
       .words_out = "||company has",
       .codes_out = "888888",
       .flag_out = 1},
      {.what = "without the verb the word is finished behind its preposition",
       .source = {"yhtiöllä", "auto"},
       .target = {"", "with the company"},
       .codes = "88",
       .at = 3,
       .from = 1,
       .words_out = "|with company",
       .codes_out = "8801",
       .flag_out = 1,
       .pending_out = "with"},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(LinkToPreviousWordTest, PrepositionBlock) {
  const SlotStateCase cases[] = {
      {.what = "after an absorbed word the noun placement decides",
       .source = {"siellä", "talossa"},
       .target = {"there", "in the house"},
       .codes = "88",
       .at = 3,
       .words_out = "there|house",
       .codes_out = "88",
       .pending_out = "in"},
      {.what = "'is considered' before a meeting",
       .source = {"pidetään", "kokouksessa"},
       .target = {"is considered", "in the meeting"},
       .codes = "95",
       .at = 3,
       .words_out = "is being held|in meeting",
       .codes_out = "9501",
       .flag_out = 1,
       .marks_out = "  pr"},
      {.what = "every third",
       .source = {"joka", "kolmannella"},
       .target = {"which", "on third"},
       .codes = "09",
       .at = 3,
       .words_out = "every third",
       .codes_out = "",
       .pending_out = "with"},
      {.what = "adessive before 'on' and a further word",
       .source = {"minä", "pöydällä", "on", "kirja"},
       .target = {"I", "on the table"},
       .codes = "29",
       .at = 3,
       .words_out = "I|table has",
       .codes_out = "2988",
       .flag_out = 1,
       .source_index_out = 5},
      {.what = "adessive before a final 'on'",
       .source = {"minä", "pöydällä", "on"},
       .target = {"I", "on the table"},
       .codes = "29",
       .at = 3,
       .words_out = "I|on table",
       .codes_out = "2901",
       .flag_out = 1,
       .source_index_out = 3},
      {.what = "'with' before 'on' becomes 'has'",
       .source = {"hän", "autolla", "on", "kirja"},
       .target = {"he", "with a car"},
       .codes = "29",
       .at = 3,
       .words_out = "he|car has",
       .codes_out = "2988",
       .flag_out = 1,
       .source_index_out = 5},
      {.what = "a possessive before the word",
       .source = {"hänen", "talossa"},
       .target = {"his", "in the house"},
       .codes = "98",
       .at = 3,
       .words_out = "in his house",
       .codes_out = "01",
       .flag_out = 1,
       .marks_out = "pr"},
      // A one-word slot enters the block and stays whole: the cut of its
      // first word keeps a slot without a blank, so the word joins the
      // possessive and is not lost.
      {.what = "a one-word slot after a possessive joins it",
       .source = {"hänen", "talo"},
       .target = {"his", "house"},
       .codes = "98",
       .at = 3,
       .words_out = " his house",
       .codes_out = "01",
       .flag_out = 1,
       .marks_out = "pr"},
      {.what = "a one-word slot that is itself a preposition is kept whole",
       .source = {"hänen", "noin"},
       .target = {"his", "about"},
       .codes = "98",
       .at = 3,
       .words_out = " his about",
       .codes_out = "01",
       .flag_out = 1,
       .pending_out = ""},
      {.what = "a possessive after the preposition",
       .source = {"kissa", "talossaan"},
       .target = {"cat", "in his house"},
       .codes = "01",
       .at = 3,
       .marks = {{1, "pr"}},
       .words_out = "cat|house",
       .codes_out = "01",
       .pending_out = "in his"},
      {.what = "a genitive noun and the word with its preposition",
       .source = {"talon", "puutarhassa"},
       .target = {"house", "in garden"},
       .codes = "01",
       .at = 3,
       .marks = {{1, "g1"}},
       .previous_pending = "on",
       .words_out = "in the house garden",
       .codes_out = "01",
       .flag_out = 2,
       .marks_out = "pr"},
      {.what = "a plural genitive noun",
       .source = {"talojen", "puutarhassa"},
       .target = {"houses", "in garden"},
       .codes = "01",
       .at = 3,
       .marks = {{1, "g1"}},
       .previous_pending = "on",
       .previous_plural = 1,
       .words_out = "in houses garden",
       .flag_out = 2},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(LinkToPreviousWordTest, WordAfterAModifierWithTheSamePreposition) {
  // "in the big" (a modifier coded 05, marked pr) + "in the house".
  SlotStateCase c{.what = "same preposition",
                  .source = {"isossa", "talossa"},
                  .target = {"in the big", "in the house"},
                  .codes = "05",
                  .at = 3,
                  .marks = {{1, "pr"}},
                  .previous_pending = "in",
                  .cls = kClassOther,
                  .words_out = "in the big house",
                  .codes_out = "01",
                  .flag_out = 1};
  Run(c);

  // A possessive after the preposition joins the previous slot's preposition.
  c = {.what = "possessive",
       .source = {"isossa", "talossaan"},
       .target = {"in big", "in his house"},
       .codes = "05",
       .at = 3,
       .marks = {{1, "pr"}},
       .previous_pending = "in",
       .cls = kClassOther,
       .words_out = "in its big house",
       .codes_out = "01",
       .flag_out = 1};
  Run(c);
}

TEST_F(LinkToPreviousWordTest, PluralIsDueAfterTheSlotOfANumberWord) {
  FiEn(s).PendingPluralSlot = 1;
  SlotStateCase c{.what = "plural after the stored slot",
                  .source = {"kahdessa", "talossa"},
                  .target = {"in two", "in the house"},
                  .codes = "05",
                  .at = 3,
                  .marks = {{1, "pr"}},
                  .previous_pending = "in",
                  .cls = kClassOther,
                  .words_out = "in two houses",
                  .codes_out = "01",
                  .flag_out = 1};
  testing::BuildCase(s, c);
  FiEn(s).PendingPluralSlot = 1;
  s.Headword = u"talo";
  testing::ExpectCase(s, c, testing::AnswerNumber(LinkToPreviousWord(s)));
  EXPECT_EQ(FiEn(s).PendingPluralSlot, 0);

  FiEn(s).PendingPluralSlot = 7;
  s.ResetSentenceHead();
  EXPECT_EQ(FiEn(s).PendingPluralSlot, 0) << "a new sentence starts without it";
}

}  // namespace
}  // namespace kelvor
