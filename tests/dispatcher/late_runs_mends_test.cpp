// The late runs keep one output slot per source word, leave refused
// candidates without a trace, and keep no flag beyond its lifetime.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/dispatcher/late_steps.h"
#include "driver/translate.h"
#include "state/codes.h"
#include "tests/dispatcher/late_runs_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor::testing {
namespace {


TEST_F(LateRunsTest, FoundPostpositionBeforePunctuationKeepsTheNextWord) {
  Prepare({"SE", "hänen| |puolesta|, |talo", 3, "his| ", "29"});
  dispatch::Append(s_, u"for", 9);
  EXPECT_EQ(RunPrepared(dispatch::OrdinalsAndPostpositions), Finish::kLeave);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(s_.slot(0), u"on behalf of");
  EXPECT_EQ(s_.CurrentClass, 81);
}

TEST_F(LateRunsTest, PostpositionFormingAnEntryWithTheNextWordUsesItUp) {
  Prepare({"SE", "pysyvät| |kotona|. ", 1, "", ""});
  s_.FinnishPostpositions += u" pysyvät ";
  EXPECT_EQ(RunPrepared(dispatch::OrdinalsAndPostpositions), Finish::kLeave);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.slot(0), u"stay at home");
}

TEST_F(LateRunsTest, SaaReadAsSaadaTakesTheWordsOneSlot) {
  Prepare({"SE", "saa| |paljon", 1, "", ""});
  dispatch::Append(s_, u"weather", 1);
  EXPECT_EQ(RunPrepared(dispatch::LateFinnishWords), Finish::kHandled);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(s_.slot(0), u"get");
  EXPECT_EQ(s_.token(0), u"saada");
}

TEST_F(LateRunsTest, FoundWordGetsABetterReadingInPlaceOfItsSlot) {
  Prepare({"SE", "lapset| |pysyvät| |kotona|. ", 3, "children| ", "01"});
  dispatch::Append(s_, u"stay", 3);
  EXPECT_EQ(RunPrepared(dispatch::LateSpecialCases), Finish::kLeave);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(s_.slot(0), u"stay at home");
  EXPECT_EQ(s_.SourceIndex, 5);
}

TEST_F(LateRunsTest, RefusedReadingLeavesTheFoundSlotAsItWas) {
  Prepare({"SE", "lapset| |pysyvät| |huomenna|. ", 3, "children| ", "01"});
  dispatch::Append(s_, u"stay", 3);
  EXPECT_FALSE(dispatch::TakeNoun(s_, 0, u""));
  EXPECT_EQ(s_.FoundFlag, 1);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(s_.slot(0), u"stay");
  EXPECT_EQ(s_.CurrentClass, 3);
  EXPECT_EQ(s_.LookupKey, u"pysyvät");
}

TEST_F(LateRunsTest, NumberLedCompoundWithAnUnknownRestStaysOneUnfoundWord) {
  Prepare({"ES", "a| |5-zork| |plan", 3, "", ""});
  RunPrepared(dispatch::LateSpecialCases);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, target_before_);
  EXPECT_EQ(s_.LookupKey, u"5-zork");
  EXPECT_EQ(s_.CodeString, u"");
}

TEST_F(LateRunsTest, OrdinalBeforeABlankKeepsItsSeparatorAndCode) {
  Prepare({"SE", "5:s| |talo|. ", 1, "", ""});
  EXPECT_EQ(RunPrepared(dispatch::OrdinalsAndPostpositions), Finish::kLeave);
  EXPECT_EQ(JoinedSlots(s_), u"5| ");
  EXPECT_EQ(s_.CodeString, u"88");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.LookupKey, u"talo");
}

struct NegatedCase {
  const char* name;
  const char* source;
  const char* previous;  // the output word before the conjunction, afterwards
  const char* verb;      // the verb's slot; nullptr when nothing changes
  int verb_form;
};

class NegatedConjunction : public LateRunsTest,
                           public ::testing::WithParamInterface<NegatedCase> {};

TEST_P(NegatedConjunction, JoinsTheConjunctionToThePreviousWord) {
  const NegatedCase& c = GetParam();
  RunOnly(dispatch::PluralVerbsAndNegatedConjunctions,
          {"ES", c.source, 5, "minä| |tulla| ", "2903"});
  EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.previous);
  if (c.verb == nullptr) {
    EXPECT_EQ(s_.TargetIndex, target_before_);
    EXPECT_EQ(s_.SourceIndex, 5);
    EXPECT_EQ(ToUtf8(s_.LookupKey), ToUtf8(Lower(s_.token(0))));
    return;
  }
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(ToUtf8(s_.slot(0)), c.verb);
  EXPECT_EQ(s_.SourceIndex, 11);
  EXPECT_EQ(s_.VerbForm, c.verb_form);
}

const NegatedCase kNegatedCases[] = {
    {"AndDoNot", "I| |came| |and| |do| |not| |sing|. ", "tulla eikä", "laulaa", 0},
    {"AndDidNot", "I| |came| |and| |did| |not| |sing|. ", "tulla eikä", "laulaa", 2},
    {"ThatDoesNot", "I| |came| |that| |does| |not| |sing|. ", "tulla ettei", "laulaa", 0},
    {"UnknownVerbChangesNothing", "I| |came| |and| |do| |not| |zork|. ", "tulla", nullptr, 0},
    {"NotMissing", "I| |came| |and| |do| |sing|. ", "tulla", nullptr, 0},
};
INSTANTIATE_TEST_SUITE_P(Late, NegatedConjunction, ::testing::ValuesIn(kNegatedCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(LateRunsTest, ParticipleAfterAreRewritesTheAuxiliary) {
  RunOnly(dispatch::NumbersAndObligation,
          {"SE", "he| |ovat| |ostettava|. ", 5, "they| |are| ", "2995"});
  EXPECT_EQ(s_.slotAt(3), u"have to");
  EXPECT_EQ(GetCodeAt(s_, 3), u"88");
  EXPECT_EQ(s_.slot(0), u"buy");
  EXPECT_EQ(s_.CurrentClass, 8);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
}

TEST_F(LateRunsTest, YesNoQuestionGetsTheQuestionCode) {
  RunOnly(dispatch::PluralSubjectsAndQuestions,
          {"SE", "onko| |talo| |ostettava|?", 5, "is| |house| ", "0901"});
  EXPECT_EQ(s_.CodeString, u"0801");
}

TEST_F(LateRunsTest, FoundSubjectPronounGetsItsClass) {
  Prepare({"ES", "she| |came", 1, "", ""});
  dispatch::Append(s_, u"hän", 9);
  EXPECT_EQ(RunPrepared(dispatch::AnalyserRetryAndPronouns), Finish::kHandled);
  EXPECT_EQ(s_.CurrentClass, 29);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
}

TEST_F(LateRunsTest, CapitalFlagsOfTheWord) {
  // "Zork" is now read as a name by the analyser's last resort before the
  // late handlers that set these flags see it.
  Dispatch({"SE", "Zork| |on", 1, "", ""});
  EXPECT_EQ(s_.CapitalisedWord, 0);
  EXPECT_EQ(s_.CapitalisedToken, 0);
  EXPECT_EQ(s_.ComparedToken, u"");
  Dispatch({"SE", "talo| |Zork| |on", 3, "house| ", "01"});
  EXPECT_EQ(s_.CapitalisedWord, 0);
}

TEST_F(LateRunsTest, ClosingParenthesisKeepsTheFullStopAfterIt) {
  Prepare({"SE", "tulevat| |kaikki)|. ", 3, "come| ", "03"});
  RunPrepared(dispatch::ClockTimesAndLastAnalysis);
  EXPECT_EQ(s_.tokenAt(4), u"). ");
  EXPECT_EQ(s_.tokenAt(3), u"kaikki");
}

TEST_F(LateRunsTest, ClosingParenthesisEndingTheSentenceStays) {
  Prepare({"SE", "tulevat| |kaikki)", 3, "come| ", "03"});
  RunPrepared(dispatch::ClockTimesAndLastAnalysis);
  EXPECT_EQ(s_.tokenAt(3), u"kaikki)");
}

// The word as typed loses the parenthesis as well, its case kept, so that a
// word copied as typed does not bring it a second time.
TEST_F(LateRunsTest, ClosingParenthesisLeavesTheTypedWordToo) {
  Prepare({"SE", "se| |on| |Xyzzy)|!", 5, "it| |is| ", "2995"});
  RunPrepared(dispatch::ClockTimesAndLastAnalysis);
  EXPECT_EQ(s_.tokenAt(5), u"Xyzzy");
  EXPECT_EQ(s_.TypedWord, u"Xyzzy");
  EXPECT_EQ(s_.tokenAt(6), u")!");
}

// "mm" clears the full stop of the abbreviation after it, but never the
// sentence's final mark.
TEST_F(LateRunsTest, ForInstanceKeepsTheFinalMark) {
  Dispatch({"SE", "omenoita| |mm|!", 3, "apples| ", "01"});
  EXPECT_EQ(s_.slot(0), u"for instance");
  EXPECT_EQ(s_.tokenAt(4), u"!");
  Dispatch({"SE", "ostin| |mm|. |omenoita|.", 3, "bought| ", "03"});
  EXPECT_EQ(s_.slot(0), u"for instance");
  EXPECT_EQ(s_.tokenAt(4), u" ");
}

TEST(LateRunLifetimes, PopeMentionedLastsOneTranslation) {
  State s;
  RecordingHost host;
  s.host = &host;
  s.PopeMentioned = 1;
  s.InputText = u"messun.";
  host.panes[0] = s.InputText;
  TranslateText(s);
  EXPECT_EQ(s.PopeMentioned, 0);
}

}  // namespace
}  // namespace kelvor::testing
