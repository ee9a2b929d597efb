// The second English-to-Finnish stage and its word-sense choices on small
// sentence fixtures: the senses chosen by translation, headword and context
// (a table), repairs of readings the shipped dictionary no longer gives, the
// mends of vowel harmony and the code repairs in the middle of the stage.
// The paradigm generator gives no endings here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/word_sense_choices.h"
#include "en_fi/en_fi_state.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

std::string Utf8(const std::u16string& text) { return ToUtf8(text); }

// ----- Word-sense choices -------------------------------------------------------

struct SenseCase {
  const char* name;
  const char* before;  // the source word before the current one
  const char* typed;   // the current source word as typed
  const char* after;   // the source word after it
  const char* translation;
  int word_class;
  const char* headword;
  int military;     // MilitaryWordSeen on entry
  const char* end;  // the sentence's last token
  const char* want_translation;
  int want_class;
  int want_source_step;  // source words consumed
  const char* want_after;
};

void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }

class SenseChoiceTest : public ::testing::TestWithParam<SenseCase> {};

TEST_P(SenseChoiceTest, ChoosesTheSense) {
  const SenseCase& c = GetParam();
  State s;  // MilitaryWordSeen lasts the program run: a fresh state per case
  EnFi(s).MilitaryWordSeen = c.military;
  SentenceBuilder(s)
      .Source({"x", c.before, c.typed, c.after, c.end})
      .Target({"y", "z", c.translation})
      .Codes("0101")
      .At(5)
      .Class(c.word_class)
      .Typed(c.typed);
  s.Headword = U(c.headword);
  DisambiguateWords(s);
  EXPECT_EQ(Utf8(s.slot(0)), c.want_translation);
  EXPECT_EQ(s.CurrentClass, c.want_class);
  EXPECT_EQ(s.SourceIndex, 5 + c.want_source_step);
  // A consumed word is not read again, so its token is not checked.
  if (c.want_source_step == 0) EXPECT_EQ(Utf8(s.tokenAt(7)), c.want_after);
}

INSTANTIATE_TEST_SUITE_P(
    Senses, SenseChoiceTest,
    ::testing::Values(
        SenseCase{"StrikeNounAfterMilitaryWord", "the", "strike", "was", "lakko", 1, "strike", 1,
                  ".", "isku", 1, 0, "was"},
        SenseCase{"StrikeVerbAfterMilitaryWord", "will", "strike", "now", "lakkoilla", 3, "strike",
                  1, ".", "iskeä", 3, 0, "now"},
        SenseCase{"StrikeBeforeAnyMilitaryWord", "the", "strike", "was", "lakko", 1, "strike", 0,
                  ".", "lakko", 1, 0, "was"},
        SenseCase{"AsBeforeCapitalIsPlaceholderForKun", "it", "as", "John", "as", 9, "as", 0, ".",
                  "kxn", 8, 0, "John"},
        SenseCase{"AsElsewhereIsKun", "it", "as", "you", "as", 9, "as", 0, ".", "kun", 8, 0, "you"},
        SenseCase{"OvatIsTheAuxiliary", "they", "are", "here", "ovat", 3, "are", 0, ".", "are", 95,
                  0, "here"},
        SenseCase{"AlussaTakesTheYear", "the", "beginning", "2020", "alussa", 1, "beginning", 0,
                  ".", "2020 alussa", 8, 2, "2020"},
        SenseCase{"EvenBeforeNumber", "rose", "even", "10", "tasainen", 5, "even", 0, ".", "jopa",
                  8, 0, "10"},
        SenseCase{"OutsideIsAnAdverb", "went", "outside", "and", "ulkopuolinen", 5, "outside", 0,
                  ".", "ulkona", 61, 0, "and"},
        SenseCase{"BillWithCapitalIsALaw", "the", "Bill", "was", "lasku", 1, "bill", 0, ".",
                  "Lakiehdotus", 1, 0, "was"},
        SenseCase{"CapAfterArticleIsACeiling", "a", "cap", "on", "lakki", 1, "cap", 0, ".", "katto",
                  1, 0, "on"},
        SenseCase{"WhenOutsideQuestion", "me", "when", "you", "milloin", 9, "when", 0, ".", "kun",
                  8, 0, "you"},
        SenseCase{"WhenInQuestion", "me", "when", "you", "milloin", 9, "when", 0, "?", "milloin", 8,
                  0, "you"},
        SenseCase{"ItsIsTheGenitive", "in", "its", "house", "sen", 9, "its", 0, ".", "sen", 98, 0,
                  "house"},
        SenseCase{"OneOfIsFrom", "one", "of", "them", "yksi", 9, "of", 0, ".", "from", 90, 0,
                  "them"},
        SenseCase{"ByTheEndOfTakesTheOf", "it", "by the end", "of", "loppuun mennessä", 9,
                  "by # end", 0, ".", "loppuun mennessä", 61, 2, "of"},
        SenseCase{"ItIsContracted", "so", "it's", "cold", "se", 9, "it's", 0, ".", "se on", 8, 0,
                  "cold"},
        SenseCase{"WorryingAboutIsFrom", "is", "worrying", "about", "huolestuttava", 5, "worrying",
                  0, ".", "huolestuttava", 5, 0, "from"},
        SenseCase{"ConcernOverIsFrom", "the", "concern", "over", "huoli", 1, "concern", 0, ".",
                  "huoli", 1, 0, "from"},
        SenseCase{"TypedCapitalCarriesOver", "the", "Police", "came", "poliisi", 1, "police", 0,
                  ".", "Poliisi", 1, 0, "came"}),
    [](const ::testing::TestParamInfo<SenseCase>& param_info) {
      return std::string(param_info.param.name);
    });

// The military list holds English headwords: "war" counts, the Finnish
// "sota" does not.
TEST(MilitaryWords, EnglishHeadwordSetsTheFlagForTheRun) {
  for (const auto& [headword, want] : {std::pair{"war", 1}, std::pair{"sota", 0}}) {
    State s;
    SentenceBuilder(s).Source({"the", "war"}).Target({"", "sota"}).Codes("88").At(3).Class(1);
    s.Headword = U(headword);
    DisambiguateWords(s);
    EXPECT_EQ(EnFi(s).MilitaryWordSeen, want) << headword;
  }
}

// ----- The whole stage ------------------------------------------------------------

class SecondStageTest : public ::testing::Test {
 protected:
  SecondStageTest() { s.DirectionCode = u"Kelvor_ES"; }
  State s;
};

// A noun "strike" that reaches the middle of the stage after a military
// word has been met is read as an attack.
TEST_F(SecondStageTest, StrikeReachingTheMidpointAfterAMilitaryWordIsIsku) {
  EnFi(s).MilitaryWordSeen = 1;
  // After an article the noun is finished before the middle; opening the
  // sentence it gets there.
  SentenceBuilder(s).Source({"strike", "."}).Target({"lakko"}).Codes("").At(1).Class(kClassNoun);
  s.Headword = u"strike";
  EnglishFinnishRules2(s);
  EXPECT_EQ(Utf8(s.slotAt(1)), "isku");
}

// The middle of the stage repairs codes in order: a numeral after "of" is a
// noun there, which makes the modifier before "of" a noun too, and a
// numeral mark written as a code becomes the modifier code.
TEST_F(SecondStageTest, MidpointRepairsTheCodesInOrder) {
  SentenceBuilder(s)
      .Source({"2", "big", "cars", "of", "5", "really", "."})
      .Target({"2", "iso", "autot", "of", "5", "todella"})
      .Codes("Nu0501910501")
      .At(13)
      .Class(kClassOther)
      .Typed("really");
  EnglishFinnishRules2(s);
  EXPECT_EQ(Utf8(s.CodeString.substr(0, 12)), "050101910101");
}

// Function codes are counted at code boundaries only: a subject pronoun and
// a noun ("2901") hold no preposition code, so a finished phrase after them
// is coded at once as absorbed.
TEST_F(SecondStageTest, CodesStraddlingTwoWordsAreNoFunctionCode) {
  SentenceBuilder(s)
      .Source({"he", "house", "perhaps", "."})
      .Target({"hän", "talo", "ehkä"})
      .Codes("2901")
      .At(5)
      .Class(kClassPhrase);
  EnglishFinnishRules2(s);
  EXPECT_EQ(Utf8(s.CodeString), "290188");
}

// Repairs of readings the shipped dictionary no longer gives: the word at
// slot 3 after one coded word, and what the stage leaves.
struct RepairCase {
  const char* name;
  const char* before;  // the source word before
  const char* typed;   // the source word
  const char* previous_translation;
  const char* translation;
  const char* codes;
  int word_class;
  const char* want_translation;
  const char* want_codes;
  // The rule group holding the repair, run alone where an earlier rule of
  // the stage takes the word first on the live path; null: the whole stage.
  bool (*group)(State& s, enfi::Stage2Call& call) = nullptr;
};

void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class DeadReadingRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(DeadReadingRepairTest, RepairsTheReading) {
  const RepairCase& c = GetParam();
  State s;
  s.DirectionCode = u"Kelvor_ES";
  SentenceBuilder(s)
      .Source({c.before, c.typed, "with", "x"})
      .Target({c.previous_translation, c.translation})
      .Codes(c.codes)
      .At(3)
      .Class(c.word_class);
  if (c.group != nullptr) {
    enfi::Stage2Call call;
    c.group(s, call);
  } else {
    EnglishFinnishRules2(s);
  }
  EXPECT_EQ(Utf8(s.slotAt(3)), c.want_translation);
  EXPECT_EQ(Utf8(s.CodeString), c.want_codes);
}

INSTANTIATE_TEST_SUITE_P(
    Repairs, DeadReadingRepairTest,
    ::testing::Values(RepairCase{"MightAfterANounIsPerhaps", "it", "might", "se", "voima", "01",
                                 kClassNoun, "ehkä", "0188"},
                      RepairCase{"AlaAfterAVerbIsTrade", "do", "ala", "tehdä", "ala", "03",
                                 kClassNoun, "kaupankäynti", "0388"},
                      // The opening rules finish a verb before this repair is reached.
                      RepairCase{"ChargeWithIsAccuse", "they", "charge", "he", "veloittaa", "01",
                                 kClassVerb, "syyttää", "01",
                                 enfi::RelativeTitleAndCoordinationRules},
                      // The repaired plural noun then takes the possessive suffix of
                      // "their".
                      RepairCase{"RatesAfterADeterminerArePluralRates", "their", "rates", "their",
                                 "kurssia", "98", kClassNoun, "kurssinsa", "8988"}),
    [](const ::testing::TestParamInfo<RepairCase>& param_info) {
      return std::string(param_info.param.name);
    });

// A -minen noun for an -ing form takes "-massa" or "-mässä" by the vowel
// harmony of the word.
struct HarmonyCase {
  const char* noun;
  const char* want;
};

class IngAfterAuxiliaryTest : public ::testing::TestWithParam<HarmonyCase> {};

TEST_P(IngAfterAuxiliaryTest, TakesTheHarmonyVowel) {
  State s;
  SentenceBuilder(s)
      .Source({"is", "doing", "it"})
      .Target({"is", GetParam().noun})
      .Codes("95")
      .At(3)
      .Class(kClassNoun)
      .Typed("doing");
  EnglishFinnishRules2(s);
  EXPECT_EQ(Utf8(s.slotAt(3)), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Harmony, IngAfterAuxiliaryTest,
                         ::testing::Values(HarmonyCase{"tekeminen", "tekemässä"},
                                           HarmonyCase{"lukeminen", "lukemassa"},
                                           HarmonyCase{"syöminen", "syömässä"}));

// A number after a preposition and a noun, before punctuation, empties the
// noun's slot.
TEST_F(SecondStageTest, NumberAfterPrepositionEmptiesTheNounsSlot) {
  SentenceBuilder(s)
      .Source({"in", "year", "5", "it"})
      .SourceAt(6, ", ")
      .Target({"in", "vuosi", "5"})
      .Codes("9001")
      .At(5)
      .Class(kClassModifier);
  EnglishFinnishRules2(s);
  EXPECT_EQ(s.slotAt(3), u"");
  EXPECT_TRUE(StartsWith(s.CodeString, u"8888"));
  EXPECT_EQ(Len(s.CodeString), 6);
}

}  // namespace
}  // namespace kelvor
