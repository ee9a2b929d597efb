// The named acts that several rules share, on small sentences: what each
// leaves in the slots, the codes and the source position, and that a word
// it ends is finished.
#include <functional>
#include <string>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/finish.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

struct NamedActCase {
  const char* what;
  std::function<void(State&)> build;
  std::function<bool(State&)> act;
  const char* words;  // LiveWords after the act
  const char* codes;
  int source_index;   // 0: not checked
};

TEST(NamedActs, LeaveTheSentenceAsTheirRulesWroteIt) {
  const NamedActCase cases[] = {
      {"a word, a blank and a second word out of one slot",
       [](State& s) { SentenceBuilder(s).Target({"they", "and not"}).Codes("03").At(3); },
       [](State& s) {
         fien::SplitIntoTwoSlots(s, u"and", u"not", u"8878");
         return true;
       },
       "they|and|not",
       "038878", 0},
      {"a comma and its blank between the slot before and the word",
       [](State& s) {
         SentenceBuilder(s).Source({"Helsinki", "Suomi"}).Target({"Helsinki", "Finland"})
             .Codes("01").At(3);
       },
       [](State& s) { return FinishMatchedFoldedAfter(s, u", "); }, "Helsinki, Finland", "01", 0},
      {"the separator after the slot before goes between the word and it",
       [](State& s) {
         SentenceBuilder(s).Target({"it", "doing"}).TargetAt(2, ", ").Codes("01").At(3);
       },
       [](State& s) { return FinishInFrontOfPrevious(s, s.slot(-1)); }, "doing, it", "88", 0},
      {"words before the word, with its code",
       [](State& s) {
         SentenceBuilder(s).Source({"meni", "asemalle"}).Target({"went", "station"})
             .Codes("03").At(3);
       },
       [](State& s) {
         return FinishMatchedPrefixedWithMark(s, u"to the ", u"01", kMarkPreposition);
       },
       "went|to the station", "0301", 0},
      {"a number after the word taken into it",
       [](State& s) {
         SentenceBuilder(s).Source({"yli", "20", "vuotta"}).Target({"over"}).At(1);
       },
       [](State& s) { return FinishAsNumeralPhrase(s, u"over "); }, "over 20", "05", 3},
      {"the pending preposition, the slot before, its separator and the word",
       [](State& s) {
         SentenceBuilder(s).Source({"vanhaan", "kaupunkiin"}).Target({"old", "town"})
             .TargetAt(2, "-").Codes("05").At(3).Pending("to");
       },
       [](State& s) { return FinishMatchedFoldedAfterPendingWord(s, u" the ", s.slot(-1)); },
       "to the old-town", "05", 0},
      {"words in place of a postposition, in front of the slot before",
       [](State& s) { SentenceBuilder(s).Target({"the house", "near"}).Codes("01").At(3); },
       [](State& s) { return FinishWithWordsBeforePrevious(s, u"near "); }, "near the house",
       "88", 0},
      {"the Finnish 'ja' after the word used up",
       [](State& s) {
         SentenceBuilder(s).Source({"koira", "ja", "kissa"}).Target({"dog"}).At(1);
       },
       [](State& s) { return FinishMatchedTakingAnd(s, u"01"); }, "dog and", "01", 3},
  };
  for (const NamedActCase& c : cases) {
    State s;
    testing::SetFinnishSourceLists(s);
    c.build(s);
    EXPECT_TRUE(c.act(s)) << c.what;
    EXPECT_EQ(testing::LiveWords(s), c.words) << c.what;
    EXPECT_EQ(testing::CodesOf(s), c.codes) << c.what;
    EXPECT_TRUE(WordFinished(s)) << c.what;
    if (c.source_index > 0) {
      EXPECT_EQ(s.SourceIndex, c.source_index) << c.what;
    }
  }
}

TEST(NamedActs, MarksGoToTheSlotThatHoldsTheWord) {
  State s;
  testing::SetFinnishSourceLists(s);
  SentenceBuilder(s).Source({"Suomen", "pääkaupunki"}).Target({"Finland", "capital"})
      .Codes("01").Mark(1, "g1").At(3);
  FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  EXPECT_EQ(testing::LiveWords(s), "Finland's capital");
  EXPECT_EQ(s.mark(0), kNoMark) << "the joined slot gives up the genitive mark";

  SentenceBuilder(s).Target({"they", "exactly", "it"}).Codes("0105").At(5);
  RewritePreviousAsPastVerb(s, u"checked");
  EXPECT_EQ(testing::LiveWords(s), "they|checked|it");
  EXPECT_EQ(testing::CodesOf(s), "0103");
  EXPECT_EQ(s.mark(-2), kMarkPastTense);
  EXPECT_FALSE(WordFinished(s)) << "the current word still needs its code";
}

}  // namespace
}  // namespace kelvor
