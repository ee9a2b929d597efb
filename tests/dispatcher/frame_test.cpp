// The dispatcher's frame: the preamble, the closing part, state that lives
// across words, and rules that write into earlier slots.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/dispatcher/preprocess_word.h"
#include "tests/dispatcher/dispatcher_fixture.h"

namespace kelvor::testing {
namespace {

using FrameTest = DispatcherTest;

TEST_F(FrameTest, OlevienIsDroppedAndTheNextWordTakesItsPlace) {
  Dispatch({"SE", "olevien| |talo|. ", 1, "", ""});
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.slot(0), u"house");
  EXPECT_EQ(s_.TypedWordBackup, u"talo");
  EXPECT_EQ(s_.CurrentToken, u"olevien");
}

TEST_F(FrameTest, ClosingQuoteBeforeTheWordGetsABlank) {
  Dispatch({"SE", "\"| |talo", 3, "\"yes|\"", "01"});
  EXPECT_EQ(s_.slotAt(2), u"\" ");
  EXPECT_EQ(s_.slot(0), u"house");
}

TEST_F(FrameTest, OpeningQuoteStaysAgainstTheWord) {
  Dispatch({"SE", "sanoi| \"|talo", 3, "said| \"", "01"});
  EXPECT_EQ(s_.slotAt(2), u" \"");
  EXPECT_EQ(s_.slot(0), u"house");
}

TEST_F(FrameTest, FirstNameListsSetTheTrackedPossessive) {
  struct Case {
    const char16_t* male;
    const char16_t* female;
    const char16_t* possessive;
  };
  const Case cases[] = {
      {u" kalle ", u" ", u"his"},
      {u" ", u" kalle ", u"her"},
      // In both lists: the female list decides.
      {u" kalle ", u" kalle ", u"her"},
      {u" ", u" ", u"its"},
  };
  for (const Case& c : cases) {
    s_.TrackedPossessive = u"its";
    Start("SE");
    s_.MaleFirstNames = c.male;
    s_.FemaleFirstNames = c.female;
    s_.ResetSentenceHead();
    s_.setTokenAt(1, u"Kalle");
    s_.SourceTokenCount = 1;
    s_.SourceIndex = 1;
    PreprocessWord(s_);
    EXPECT_EQ(s_.TrackedPossessive, c.possessive) << ToUtf8(c.male) << "/" << ToUtf8(c.female);
  }
}

TEST_F(FrameTest, UnfoundWordLeavesThroughTheClosingPartWithItsKey) {
  Dispatch({"SE", "talo| |Zyxwv|. ", 3, "house| ", "01"});
  // A short unknown word is now read as a name by the analyser's last resort.
  EXPECT_EQ(s_.FoundFlag, 1);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.LookupKey, u"zyxwv");
  EXPECT_EQ(s_.slotAt(2), u" ");
}

TEST_F(FrameTest, FoundWordReachingTheClosingPartKeysOnTheTypedToken) {
  Dispatch({"SE", "Jos| |tulee", 1, "", ""});
  // "Jos" is now read as a name, on its lower-case key, by the analyser's
  // last resort.
  EXPECT_EQ(s_.slot(0), u"jos");
  EXPECT_EQ(s_.LookupKey, u"jos");
}

TEST_F(FrameTest, WordInCapitalsAfterIsIsNoAuxiliary) {
  // A word in capitals before a comma after "is" meets no special-word
  // handler for itself: whatever an earlier word left behind must not turn
  // it into an auxiliary.
  Dispatch({"SE", "se| |on| |PUHUVAT|, ", 5, "it| |is", "2995"});
  EXPECT_NE(s_.CurrentClass, 95);
}

TEST_F(FrameTest, MassIsReadOnlyAfterThePopeWasMentioned) {
  // Short unknown words are now read as names by the analyser's last resort
  // before the late handlers see them: "messun" and "paavi" never reach the
  // pope rule.
  Dispatch({"SE", "messun| |aikana", 1, "", ""});
  EXPECT_EQ(s_.FoundFlag, 1);
  Dispatch({"SE", "paavi| |tuli", 1, "", ""});
  EXPECT_EQ(s_.PopeMentioned, 0);
  Dispatch({"SE", "messun| |aikana", 1, "", ""});
  EXPECT_EQ(s_.slot(0), u"messu");
  EXPECT_EQ(s_.genitive(0), 1);
}

TEST_F(FrameTest, ParticipleAfterWasRewritesThePreviousSlot) {
  Dispatch({"SE", "se| |oli| |ostava", 5, "it| |was| ", "2995"});
  EXPECT_EQ(s_.TargetIndex, 5);
  EXPECT_EQ(s_.slotAt(3), u"had to");
  EXPECT_EQ(s_.slot(0), u"buy");
  EXPECT_EQ(s_.CurrentClass, 8);
}

TEST_F(FrameTest, NecessiveWithoutAKnownVerbStaysIs) {
  Dispatch({"SE", "se| |on| |zyxwettava", 3, "it| ", "29"});
  EXPECT_EQ(s_.slot(0), u"is");
  EXPECT_EQ(s_.CurrentClass, 95);
  EXPECT_EQ(s_.SourceIndex, 3);
}

TEST_F(FrameTest, RejectedCandidateLeavesNoTrace) {
  // After a noun, "kalaa" is tried as the verb "kalata", which the
  // dictionary holds only as a noun: the candidate is refused, and nothing
  // of it is left. A later rule then reads the word as the plural partitive
  // of the noun: one slot, the noun's class and the plural, no verb.
  Dispatch({"SE", "talon| |kalaa", 3, "house| ", "01"});
  EXPECT_EQ(s_.FoundFlag, 1);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.CurrentClass, 1);
  EXPECT_EQ(s_.PluralFlag, 1);
  EXPECT_EQ(s_.slotAt(3), u"fishing");
  EXPECT_EQ(s_.VerbForm, 0);
}

TEST_F(FrameTest, RejectedPairKeyLeavesNoSlot) {
  // "puhuvat" after a singular noun: only the pair key is tried, and its
  // failure leaves no slot; the word analyser then finds the verb, one slot.
  Dispatch({"SE", "koira| |puhuvat| |ulos", 3, "dog| ", "01"});
  EXPECT_EQ(s_.FoundFlag, 1);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"speak");
}

}  // namespace
}  // namespace kelvor::testing
