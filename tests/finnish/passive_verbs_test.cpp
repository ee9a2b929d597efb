#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "tests/finnish/stems_fixture.h"

namespace kelvor {
namespace {

class PassiveVerb : public testing::StemsTest {
 protected:
  void SetUp() override {
    StemsTest::SetUp();
    s_.VerbSuffixTables[6] = u"/otiin#oa/itiin#ita/";
  }
};

TEST_F(PassiveVerb, AtTheStartOfASentence) {
  // A sentence of several words: "let's" (or "we" for "tarvita") before the
  // verb, no auxiliary.
  Word("Sanotaan", {}, "", {"se", "."});
  AnalysePassiveVerb(s_);
  EXPECT_EQ(s_.slotAt(1), u"let's say");
  EXPECT_EQ(s_.PendingWord, u"");
  EXPECT_EQ(s_.VerbForm, 0);

  Word("Tarvitaan", {}, "", {"apua", "."});
  AnalysePassiveVerb(s_);
  EXPECT_EQ(s_.slotAt(1), u"we need");

  // A one-word sentence takes the auxiliary instead.
  Word("Sanotaan", {}, "");
  AnalysePassiveVerb(s_);
  EXPECT_EQ(s_.slotAt(1), u"say");
  EXPECT_EQ(s_.PendingWord, u"is");
  EXPECT_EQ(s_.VerbForm, 2);
}

struct Inside {
  const char* previous;
  bool more_words;  // further source words after the passive
  int previous_plural;
  const char* previous_slot;  // the previous slot afterwards
  const char* pending;
};

TEST_F(PassiveVerb, InsideASentenceTheAuxiliaryFollowsTheWordBefore) {
  const Inside cases[] = {
      {"me", true, 0, "I am", ""},
      {"them", true, 0, "they are", ""},
      {"their", true, 0, "they", "are"},
      {"his", true, 0, "he", "is"},
      {"they", true, 0, "they", "are"},
      {"house", true, 1, "house", "are"},
      // Nothing after it and no genitive before: a future.
      {"house", false, 0, "house", "will be"},
      // A negation before the passive: "ei sanota" is "is not said".
      {"no", true, 0, "", "is not"},
      {"no", true, 1, "", "are not"},
  };
  for (const Inside& c : cases) {
    SCOPED_TRACE(std::string(c.previous) + (c.more_words ? " ..." : ""));
    if (c.more_words) {
      Word("sanotaan", {c.previous}, "01", {"nyt", "."});
    } else {
      Word("sanotaan", {c.previous}, "01");
    }
    s_.PreviousPluralFlag = c.previous_plural;
    AnalysePassiveVerb(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.slotAt(3), u"say");
    EXPECT_EQ(ToUtf8(s_.slotAt(1)), c.previous_slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
  }
}

TEST_F(PassiveVerb, ThatNotMovesTheNegationOntoTheWordBefore) {
  Word("sanotaan", {"that not", "it"}, "0901", {"nyt"});
  AnalysePassiveVerb(s_);
  EXPECT_EQ(testing::LiveWords(s_), "that|it is not|say");
}

TEST_F(PassiveVerb, WordsInTtaan) {
  // A noun with a possessive suffix takes the tracked possessive and no
  // auxiliary; a verb takes "is" or "are" by the subject.
  s_.NounSuffixTables[7] = u"/tta#/";
  Word("talottaan");
  s_.TrackedPossessive = u"his";
  AnalysePassiveVerb(s_);
  EXPECT_EQ(s_.slotAt(3), u"house");
  EXPECT_EQ(s_.PendingWord, u"his");

  s_.VerbSuffixTables[6] += u"ottiin#oa/";
  for (int plural : {0, 1}) {
    Word("sanottaan", {"houses"}, "01");
    s_.PluralSubjectFlag = plural;
    AnalysePassiveVerb(s_);
    EXPECT_EQ(s_.slotAt(3), u"say");
    EXPECT_EQ(s_.PendingWord, plural == 0 ? u"is" : u"are");
    EXPECT_EQ(s_.VerbForm, 2);
  }
}

TEST_F(PassiveVerb, WordWithoutAPassiveEndingIsLeftAlone) {
  Word("talossa");
  AnalysePassiveVerb(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"talossa");
}

}  // namespace
}  // namespace kelvor
