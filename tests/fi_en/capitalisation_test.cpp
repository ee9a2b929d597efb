#include <string_view>

#include "fi_en/helpers/name_case.h"
#include "tests/fi_en/fi_en_fixture.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

// One call: the current word in slot 3 after a word coded `codes`.
struct CapitalCase {
  std::string_view typed;
  std::string_view slot;
  std::string_view out;
  std::string_view token = "";  // the source token, when it differs from the typed word
  int cls = kClassNoun;
  int plural = 0;
  std::string_view pending = "";
  std::string_view codes = "09";
  std::string_view previous_mark = "  ";
  int at = 3;
  std::string_view pending_out = "";
  int cls_out = -1;  // -1: unchanged
};

class CapitalisationTest : public testing::FiEnHelperTest {
 protected:
  void Check(const CapitalCase& c) {
    const std::string_view token = c.token.empty() ? c.typed : c.token;
    SentenceBuilder b(s);
    b.Source({"ja", token}).TargetAt(1, "and").TargetAt(3, c.slot).Codes(c.codes);
    b.Mark(1, c.previous_mark).At(c.at, 3).Typed(c.typed).Class(c.cls).Pending(c.pending);
    s.PluralFlag = c.plural;
    s.Headword = u"sana";
    MatchCapitalisationAndPlural(s);
    EXPECT_EQ(Slot(c.at), c.out) << c.typed << " / " << c.slot;
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending_out) << c.typed << " / " << c.slot;
    EXPECT_EQ(s.CurrentClass, c.cls_out < 0 ? c.cls : c.cls_out) << c.typed << " / " << c.slot;
  }
};

TEST_F(CapitalisationTest, AllCapitalsAndLowerCaseSourceWords) {
  const CapitalCase cases[] = {
      {.typed = "TALO", .slot = "big house", .out = "BIG HOUSE"},
      {.typed = "123", .slot = "one hundred", .out = "ONE HUNDRED"},
      {.typed = "talo", .slot = "house", .out = "houses", .plural = 1},
      {.typed = "juosta", .slot = "run", .out = "run", .cls = kClassVerb, .plural = 1},
      {.typed = "talo", .slot = "House", .out = "House"},
      {.typed = "2", .slot = "two", .out = "TWO"},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(CapitalisationTest, CapitalisedSourceWords) {
  const CapitalCase cases[] = {
      // The translation already holds the pending preposition.
      {.typed = "Talossa",
       .slot = "in house",
       .out = "in house",
       .pending = "in",
       .pending_out = "",
       .cls_out = kClassOther},
      {.typed = "Talossa",
       .slot = "in house",
       .out = "In house",
       .pending = "from",
       .pending_out = "from"},
      {.typed = "Maanantai", .slot = "monday", .out = "Monday"},
      {.typed = "Maanantaiaamu", .slot = "monday morning", .out = "Monday morning"},
      // A source token whose second letter is a capital: every word.
      {.typed = "EU:n", .slot = "european union", .out = "European Union"},
      {.typed = "EU:n", .slot = "european union ", .out = "European Union "},
      {.typed = "Talo", .slot = "house ", .out = "House "},
      {.typed = "Nato", .slot = "nato", .out = "NATO", .token = "NATO"},
      // A capitalised noun stays singular (the plural former keeps names).
      {.typed = "Talot", .slot = "House", .out = "House", .plural = 1},
      // A number-led token that ends in a capital: every word but at the
      // first slot of a sentence.
      {.typed = "Ranska", .slot = "citroen car", .out = "Citroen Car", .token = "2CV"},
      {.typed = "Pariisi", .slot = "paris", .out = "Paris"},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(CapitalisationTest, AfterANumeralTheWordIsMarkedPlural) {
  Check({.typed = "Talo", .slot = "house", .out = "House", .codes = "0905", .previous_mark = "Nu"});
  EXPECT_EQ(s.PluralFlag, 1);
  Check({.typed = "Talo", .slot = "house", .out = "House", .codes = "0905"});
  EXPECT_EQ(s.PluralFlag, 0);
}

TEST_F(CapitalisationTest, NumberLedNameAtTheFirstSlotGetsOneCapital) {
  SentenceBuilder(s).Source({"2CV"}).Target({"citroen car"}).At(1).Typed("Ranska");
  s.CurrentClass = kClassNoun;
  MatchCapitalisationAndPlural(s);
  EXPECT_EQ(Slot(1), "Citroen car");
}

// A slot a rule moves away from the start of the sentence is lowered, but a
// name copied from a capitalised source word keeps its capital.
TEST_F(CapitalisationTest, CopiedNamesKeepTheirCapitalWhenMoved) {
  SentenceBuilder b(s);
  b.Source({"Sipilän", "mukaan", "Ylen", "talo"});
  struct Case {
    std::u16string_view text;
    std::string_view lowered;
    std::string_view capital_back;
  };
  const Case cases[] = {
      {u"Sipilä", "Sipilä", "Sipilä"},
      {u"Yle news", "Yle news", "Yle news"},
      {u"House", "house", "House"},
      {u"Talo", "talo", "Talo"},
      {u"the house", "the house", "the house"},
      {u"Yhtiö", "yhtiö", "Yhtiö"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(fien::LowerKeepingNames(s, c.text)), c.lowered) << ToUtf8(c.text);
    EXPECT_EQ(ToUtf8(fien::NameCapitalBack(s, c.text)), c.capital_back) << ToUtf8(c.text);
  }
  EXPECT_EQ(ToUtf8(fien::NameCapitalBack(s, u"sipilä")), "Sipilä");
  EXPECT_EQ(ToUtf8(fien::NameCapitalBack(s, u"yle")), "Yle");
  EXPECT_EQ(ToUtf8(fien::NameCapitalBack(s, u"house")), "house");
  EXPECT_EQ(ToUtf8(fien::LowerFirstKeepingNames(s, u"Sipilä")), "Sipilä");
  // A -nen name inflects on -s-: "Koivusen" gives "Koivunen" as a name, and
  // no other -nen word is taken for one.
  b.Source({"Koivusen", "mukaan", "nainen", "Ikonen"});
  EXPECT_EQ(ToUtf8(fien::LowerKeepingNames(s, u"Koivunen")), "Koivunen");
  EXPECT_EQ(ToUtf8(fien::LowerKeepingNames(s, u"Nainen")), "nainen");
  EXPECT_EQ(ToUtf8(fien::LowerKeepingNames(s, u"Koivuinen")), "koivuinen");
  EXPECT_EQ(ToUtf8(fien::LowerKeepingNames(s, u"Ikonen")), "Ikonen");
  EXPECT_EQ(ToUtf8(fien::LowerFirstKeepingNames(s, u"House Of")), "house Of");
}

}  // namespace
}  // namespace kelvor
