#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "fi_en/link14/link14_rules.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::LiveWords;

// A small dictionary: two nouns, a name-less verb and nothing else, so that
// an unknown word after the conjunction is taken for a name.
class LookAheadPastConjunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"kissa", {{u"cat", 1}});
    fx_.AddFinnish(u"koira", {{u"dog", 1}});
    fx_.AddFinnish(u"juosta", {{u"run", 3}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // "näin <first> <conjunction> <second> ." with the first noun current.
  void Sentence(std::string_view first, std::string_view english, std::string_view conjunction,
                std::string_view second) {
    testing::SentenceBuilder(s_)
        .Source({"näin", first, conjunction, second, "."})
        .Target({"saw", english})
        .Codes("03")
        .At(3)
        .Class(kClassNoun);
    s_.PluralFlag = 0;
    s_.PendingWord = u"";
    s_.Headword = u"kissa";
  }

  LexiconFixture fx_;
  State s_;
};

TEST_F(LookAheadPastConjunctionTest, NounAfterTheConjunctionJoinsTheSlot) {
  Sentence("kissa", "cat", "ja", "koira");
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat and dog");
  EXPECT_EQ(s_.SourceIndex, 7) << "the driver goes on after the second noun";
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.CurrentClass, kClassNoun);

  Sentence("kissa", "cat", "vai", "koira");
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat or dog");
}

TEST_F(LookAheadPastConjunctionTest, UnknownWordIsJoinedAsAName) {
  Sentence("kissa", "cat", "tai", "xyzzyx");
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat or xyzzyx");
  EXPECT_EQ(s_.CurrentClass, kClassNoun) << "the current word's class is put back";
}

// A verb after the conjunction is refused and leaves no trace: the slot
// after the current one, the class, the headword and the number are as
// before the look-ahead.
TEST_F(LookAheadPastConjunctionTest, RefusedWordLeavesNoTrace) {
  Sentence("kissa", "cat", "ja", "juosta");
  s_.setSlotAt(4, u" ");
  s_.setSlotAt(5, u"old");
  s_.PreviousPluralFlag = 1;
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat");
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.CurrentClass, kClassNoun);
  EXPECT_EQ(ToUtf8(s_.Headword), "kissa");
  EXPECT_EQ(ToUtf8(s_.slotAt(4)), " ");
  EXPECT_EQ(s_.PreviousPluralFlag, 1);
}

// The end of the sentence, or a comma, starts no coordination; nor does a
// conjunction with nothing after it.
TEST_F(LookAheadPastConjunctionTest, NoCoordinationWithoutAPlainBlankAndASecondWord) {
  Sentence("kissa", "cat", "ja", "koira");
  s_.setTokenAt(4, u", ");
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat");
  EXPECT_EQ(s_.SourceIndex, 3);

  testing::SentenceBuilder(s_)
      .Source({"näin", "kissa", "ja"})
      .Target({"saw", "cat"})
      .Codes("03")
      .At(3);
  fien::LookAheadPastConjunction(s_);
  EXPECT_EQ(LiveWords(s_), "saw|cat");
  EXPECT_EQ(s_.SourceIndex, 3);
}

}  // namespace
}  // namespace kelvor
