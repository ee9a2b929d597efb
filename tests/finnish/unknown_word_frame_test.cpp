// The entry of the unknown-word analysis: the English source, short words,
// the guards and the plain lookup of the whole token.
#include "tests/finnish/unknown_word_fixture.h"

namespace kelvor::testing {
namespace {

TEST_F(UnknownWordTest, ShortWordIsALowerCaseNameItsFinalNAGenitive) {
  const UnknownCase cases[] = {
      {"Blorbin", "blorb", 2, 1},
      {"blorbun", "blorbu", 2, 1},
      {"blorbi", "blorbi", 2, 0},
  };
  for (const UnknownCase& c : cases) Check(c);
  EXPECT_TRUE(host_.unknown_words.empty());
}

TEST_F(UnknownWordTest, SecondCallForTheSameWordLeavesNoOutput) {
  Place("blorbikassa");
  ASSERT_TRUE(Run().found);
  s_.LookupKey = u"blorbikassa";
  s_.FoundFlag = 0;
  const Outcome again = Run();
  EXPECT_FALSE(again.found);
  EXPECT_EQ(again.slots, 0);
}

TEST_F(UnknownWordTest, KeyWithAColonIsNotTranslated) {
  const Outcome o = Analyse("blorbi:ssa");
  EXPECT_FALSE(o.found);
  EXPECT_EQ(o.slots, 0);
}

TEST_F(UnknownWordTest, WholeTokenFoundAfterAFailedRewriteOfTheCaller) {
  Place("kirjasto");
  s_.LookupKey = u"kirjastoxyz";
  const Outcome o = Run();
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.slot, "library");
}

TEST_F(UnknownWordTest, EnglishSourceWordIsANameAsTyped) {
  s_.DirectionCode = u"KELVOR_ES";
  Place("Blorbs");
  const Outcome o = Run();
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.slot, "Blorbs");
  EXPECT_EQ(o.word_class, 2);
  EXPECT_EQ(o.listed, (std::vector<std::u16string>{u"Blorbs"}));
}

TEST_F(UnknownWordTest, FlagsOfTheWordAreRaised) {
  Analyse("zqxwvyylo");
  EXPECT_TRUE(s_.CompoundInProgress);
  EXPECT_EQ(s_.CompoundPartFlag, 1);
  EXPECT_EQ(s_.CompoundRetryFlag, 1);
  EXPECT_EQ(s_.CompoundGuardPosition, 3);
}

}  // namespace
}  // namespace kelvor::testing
