#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/slot_state_case.h"

namespace kelvor {
namespace {

using testing::SlotStateCase;

class PlaceNounModifierTest : public testing::FiEnHelperTest {
 protected:
  void Run(const SlotStateCase& c) {
    testing::BuildCase(s, c);
    s.Headword = u"sana";
    s.PreviousHeadword = u"edellinen";
    int flag = -1;
    PlaceNounModifier(s, flag);
    testing::ExpectCase(s, c, flag);
  }
};

TEST_F(PlaceNounModifierTest, OpeningRules) {
  const SlotStateCase cases[] = {
      {.what = "the first word of a sentence", .source = {"talossa"},
       .target = {"in the house"}, .codes = "", .at = 1,
       .words_out = "in the house", .codes_out = "01", .flag_out = 1, .marks_out = "pr"},
      {.what = "a capitalised word after a lower-case genitive noun",
       .source = {"auton", "Helsinki"}, .target = {"car", "Helsinki"}, .codes = "01", .at = 3,
       .marks = {{1, "g1"}},
       .words_out = "car|Helsinki", .codes_out = "88"},
      {.what = "the same preposition: one phrase",
       .source = {"omassa", "huoneessaan"}, .target = {"in own", "in his room"}, .codes = "01",
       .at = 3, .previous_pending = "in",
       .words_out = "in his  own room", .codes_out = "01", .flag_out = 1},
      {.what = "the preposition is replaced as a whole word",
       .source = {"tuotteessa", "huoneessaan"}, .target = {"in printing", "in his room"},
       .codes = "01", .at = 3, .previous_pending = "in",
       .words_out = "in his  printing room", .flag_out = 1},
      {.what = "a previous noun without the preposition",
       .source = {"puutarha", "talossa"}, .target = {"garden", "in the house"}, .codes = "01",
       .at = 3, .previous_pending = "in",
       .words_out = "garden house", .codes_out = "01", .flag_out = 1},
      {.what = "an inessive and then an adessive keep their prepositions",
       .source = {"talossa", "pöydällä"}, .target = {"in house", "in the table"},
       .codes = "01", .at = 3, .previous_pending = "in",
       .words_out = "in house|in the table", .codes_out = "0101", .flag_out = 1,
       .marks_out = "  pr"},
      {.what = "translative after 'very'", .source = {"hyvin", "isoksi"},
       .target = {"very", "to be a big"}, .codes = "05", .at = 3,
       .words_out = "to be really|big", .codes_out = "0505", .flag_out = 1},
      {.what = "translative after a numeral", .source = {"kaksi", "isoksi"},
       .target = {"two", "to be big"}, .codes = "05", .at = 3, .marks = {{1, "Nu"}},
       .words_out = "to be |big", .codes_out = "0588", .flag_out = 1},
      {.what = "translative otherwise", .source = {"hän", "isoksi"},
       .target = {"he", "to be the big"}, .codes = "29", .at = 3,
       .words_out = "he|big", .codes_out = "29", .pending_out = "to be"},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(PlaceNounModifierTest, MiddleRules) {
  const SlotStateCase cases[] = {
      {.what = "'to be' before a word typed in -n stays", .source = {"hän", "isomman"},
       .target = {"he", "to be big"}, .codes = "29", .at = 3, .from = 3,
       .words_out = "he|to be big", .codes_out = "29"},
      {.what = "'to have'", .source = {"hän", "hauskaa"}, .target = {"he", "to have fun"},
       .codes = "29", .at = 3,
       .words_out = "he|to have fun", .codes_out = "2988", .flag_out = 1},
      {.what = "'from' after a numeral", .source = {"kaksi", "talosta"},
       .target = {"two", "from the house"}, .codes = "05", .at = 3, .marks = {{1, "Nu"}},
       .words_out = "two|of the house", .codes_out = "0588", .flag_out = 1},
      {.what = "'with' before 'on'", .source = {"hän", "talolla", "on", "ovi"},
       .target = {"he", "with a house"}, .codes = "29", .at = 3,
       .words_out = "he|house has", .codes_out = "2988", .flag_out = 1, .source_index_out = 5},
      {.what = "a genitive 's in the previous slot", .source = {"opettajan", "iso"},
       .target = {"the teacher's book", "big house"}, .codes = "01", .at = 3,
       .marks = {{1, "pr"}},
       .words_out = "the teacher book|big house", .codes_out = "01"},
      {.what = "a one-word slot", .source = {"hän", "talo"}, .target = {"he", "house"},
       .codes = "29", .at = 3,
       .words_out = "he|house", .codes_out = "29", .pending_out = ""},
      {.what = "a possessive", .source = {"hän", "taloni"}, .target = {"he", "my house"},
       .codes = "29", .at = 3,
       .words_out = "he|house", .codes_out = "29", .pending_out = "my"},
      {.what = "'to be' after 'to be'", .source = {"kiva", "isona"},
       .target = {"to be nice", "to be a big"}, .codes = "05", .at = 3, .from = 3,
       .words_out = "to be nice big", .codes_out = "05", .flag_out = 1, .marks_out = "pr"},
      {.what = "'to be' after an adverb without its code", .source = {"todella", "iloisena"},
       .target = {"really", "to be happy"}, .codes = "09", .at = 3,
       .words_out = "really|happy", .codes_out = "09", .pending_out = "to be"},
      {.what = "'to be' after an adverb in -ly", .source = {"yllättävän", "parempana"},
       .target = {"surprisingly", "to be better"}, .codes = "05", .at = 3,
       .words_out = "to be surprisingly better", .codes_out = "05", .flag_out = 1,
       .pending_out = "to be", .marks_out = "pr"},
      {.what = "the same preposition and a possessive", .source = {"puutarhassa", "talossaan"},
       .target = {"in the garden", "in his house"}, .codes = "01", .at = 3,
       .words_out = "in the garden|house", .pending_out = "in his"},
      {.what = "the same preposition and an article", .source = {"puutarhassa", "talossa"},
       .target = {"in the garden", "in the house"}, .codes = "01", .at = 3,
       .words_out = "in the garden|house", .pending_out = "in"},
      {.what = "'has not been' needs both verbs",
       .source = {"hän", "talolla", "ei ole", "ei ollut"},
       .target = {"he", "with the house"}, .codes = "29", .at = 3,
       .words_out = "he|the house has not been", .source_index_out = 7},
      {.what = "two adessives: the preposition moves to the previous word",
       .source = {"talolla", "puutarhalla"}, .target = {"house", "with garden"}, .codes = "09",
       .at = 3, .previous_pending = "on",
       .words_out = "with house|garden", .pending_out = "with"},
      {.what = "a leading article", .source = {"hän", "pizzauuni"},
       .target = {"he", "a pizza oven"}, .codes = "29", .at = 3,
       .words_out = "he|pizza oven"},
      {.what = "a slot that opens with another word", .source = {"hän", "isossa"},
       .target = {"he", "big house"}, .codes = "29", .at = 3,
       .words_out = "he|big house", .pending_out = ""},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(PlaceNounModifierTest, ClosingRules) {
  const SlotStateCase cases[] = {
      {.what = "a slot opening with a capitalised word goes no further",
       .source = {"puutarhassa", "Helsingissä"}, .target = {"in the garden", "In Helsinki"},
       .codes = "01", .at = 3, .marks = {{1, "pr"}}, .previous_pending = "in",
       .words_out = "in the garden|In Helsinki", .codes_out = "01"},
      {.what = "a preposition at the end of the previous slot becomes a comma",
       .source = {"rahaa", "pankissa"}, .target = {"money from", "in the bank"}, .codes = "01",
       .at = 3,
       .words_out = "money,|bank", .pending_out = "in"},
      {.what = "a two-letter preposition", .source = {"rahaa", "pankissa"},
       .target = {"money to", "in the bank"}, .codes = "01", .at = 3,
       .words_out = "money,|bank"},
      {.what = "no preposition at the end", .source = {"lippu", "pankissa"},
       .target = {"ticket", "in the bank"}, .codes = "01", .at = 3,
       .words_out = "ticket|bank"},
      {.what = "'interest' gets a comma", .source = {"korko", "pankissa"},
       .target = {"interest", "in the bank"}, .codes = "01", .at = 3,
       .words_out = "interest,|bank"},
      {.what = "out of", .source = {"viisi", "kymmenestä"}, .target = {"five", "from ten"},
       .codes = "05", .at = 3,
       .words_out = "five|out of ten", .pending_out = ""},
      {.what = "a possessive joins the previous slot's preposition",
       .source = {"puutarhassa", "talossaan"}, .target = {"in garden", "in his house"},
       .codes = "09", .at = 3,
       .words_out = "garden|house", .pending_out = "in his", .marks_out = "g1  "},
      {.what = "a word of approximation", .source = {"lähes", "kymmenessä"},
       .target = {"nearly", "in ten"}, .codes = "05", .at = 3,
       .words_out = "nearly ten", .codes_out = "", .marks_out = "Nu"},
      {.what = "an empty previous slot takes the word",
       .source = {"x", "talossa"}, .target = {"", "in the house"}, .codes = "88", .at = 3,
       .words_out = "house", .codes_out = "", .pending_out = "in"},
      {.what = "a verb and a genitive noun: the word joins the noun",
       .source = {"näen", "talon", "puutarhoja"}, .target = {"see", "house", "to garden"},
       .codes = "0301", .at = 5, .marks = {{3, "g1"}},
       .words_out = "see|house garden", .codes_out = "03", .pending_out = "to"},
      {.what = "a capitalised name of two words", .source = {"x", "New Yorkissa"},
       .target = {"x", "in new york"}, .codes = "09", .at = 3,
       .words_out = "x|New York", .pending_out = "in"},
      {.what = "a genitive noun", .source = {"talon", "puutarhassa"},
       .target = {"house", "in garden"}, .codes = "01", .at = 3, .marks = {{1, "g1"}},
       .previous_pending = "on",
       .words_out = "in the house's garden", .codes_out = "01", .flag_out = 1,
       .pending_out = "in", .marks_out = "pr"},
      {.what = "a genitive name", .source = {"Matin", "puutarhassa"},
       .target = {"Matti", "in garden"}, .codes = "01", .at = 3, .marks = {{1, "g1"}},
       .previous_pending = "on",
       .words_out = "in Matti's garden", .flag_out = 1},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(PlaceNounModifierTest, WordTwoSourceSlotsAfterANumberWordIsPlural) {
  SlotStateCase number{.what = "the number word", .source = {"hän", "kahdessa", "talossa"},
                       .target = {"he", "in two"}, .codes = "29", .at = 3,
                       .words_out = "he|two"};
  Run(number);
  EXPECT_EQ(s.PluralAfterNumberPosition, 5);
  EXPECT_EQ(s.CurrentClass, kClassModifier);

  // The next word, as its link leaves it.
  s.TargetIndex = 5;
  s.SourceIndex = 5;
  s.CodeString = u"2905";
  s.setSlotAt(5, u"in house");
  s.TypedWord = u"talossa";
  s.Headword = u"talo";
  s.PreviousHeadword = u"kaksi";
  int flag = -1;
  PlaceNounModifier(s, flag);
  EXPECT_EQ(testing::LiveWords(s), "he|two|houses");
  EXPECT_EQ(s.PluralAfterNumberPosition, 0);

  Run(number);
  s.ResetSentenceHead();
  EXPECT_EQ(s.PluralAfterNumberPosition, 0) << "the next sentence does not inherit it";
}

}  // namespace
}  // namespace kelvor
