// The seventh analyser batch, called directly: earlier batches would take
// many of these words first in the full chain.
#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class SeventhBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"voima", {{u"force", 1}});
    fx_.AddFinnish(u"laulaa", {{u"sing", 3}});
    fx_.AddFinnish(u"iloinen", {{u"happy", 5}});
    fx_.AddFinnish(u"kotka", {{u"eagle", 1}});
    fx_.AddFinnish(u"juoda", {{u"drink", 3}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The word follows one earlier word (source "Hän", output "he" unless
  // given, code "29" unless given) and is the last of the sentence unless
  // more words follow.
  void Analyse(std::string_view typed, std::string_view before = "he",
               std::string_view codes = "29", std::string_view source_before = "Hän",
               bool more_words = false) {
    testing::SentenceBuilder builder(s_);
    builder.Target({before}).Codes(codes).SourceAt(1, source_before).SourceAt(3, typed);
    s_.SourceTokenCount = more_words ? 5 : 3;
    if (more_words) builder.SourceAt(5, "talo");
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.AnalyserWord = Lower(U(typed));
    s_.LookupKey = s_.AnalyserWord;
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
    s_.CompoundInProgress = !hand_over_unknown_words_;
    WordFormRules7(s_);
  }

  LexiconFixture fx_;
  State s_;
  // Off in the tests of words the batches miss: as inside the compound
  // splitter, the closing hand-over to the unknown-word analyser (which makes
  // any word of fewer than eight letters a name) does not run.
  bool hand_over_unknown_words_ = true;
};

struct Case {
  const char* typed;
  const char* before;  // the previous output word
  const char* slot;
  int word_class;
  const char* pending;
  int plural;
  int verb_form;
  int genitive;
};

const Case kCases[] = {
    // Whole words written without a lookup.
    {"olleesta", "he", "be", 3, "", 0, 2, 0},
    {"joudutaan", "he", "force", 3, "will be", 0, 2, 0},
    // "voimaan" alone takes "to"; a comparative plural through its -nen
    // stem takes "more".
    {"voimaan", "he", "force", 1, "to", 0, 0, 0},
    {"iloisempia", "he", "happy", 5, "more", 0, 0, 0},
    // The clitic -kin: the word without it, with "also".
    {"talokin", "he", "house", 1, "also", 0, 0, 0},
    // A plural elative.
    {"taloista", "he", "house", 1, "from", 1, 0, 0},
    // A conditional with the first person.
    {"laulaisin", "he", "sing", 3, "I would ", 0, 0, 0},
    // A -vat verb after "they": the plural verb.
    {"laulavat", "they", "sing", 3, "", 0, 0, 0},
    // -laisia: residents; "eagle" is the town of Kotka here.
    {"kotkalaisia", "he", "Kotka resident", 1, "", 1, 0, 0},
    // A capitalised -nen word after a capitalised word is a surname.
    {"Virtanen", "he", "virtanen", 2, "", 0, 0, 0},
};

TEST_F(SeventhBatchTest, EndingsFindTheBaseFormAndRecordTheirFeatures) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    Analyse(c.typed, c.before);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.VerbForm, c.verb_form);
    EXPECT_EQ(s_.genitiveAt(3), c.genitive);
  }
}

TEST_F(SeventhBatchTest, SalaryOnlyAfterAGenitive) {
  hand_over_unknown_words_ = false;
  testing::SentenceBuilder(s_).Genitive(1);
  Analyse("palkkaa");
  EXPECT_EQ(s_.FoundFlag, 0) << "the builder starts a fresh sentence: no genitive";

  // With the previous word marked genitive.
  Analyse("palkkaa");
  s_.setGenitiveAt(1, 1);
  s_.TargetIndex = 2;
  s_.LookupKey = s_.AnalyserWord;
  WordFormRules7(s_);
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"salary");
  EXPECT_EQ(s_.CurrentClass, kClassNoun);
}

TEST_F(SeventhBatchTest, AWordNoRuleFindsLeavesNoSlotBehind) {
  hand_over_unknown_words_ = false;
  for (const char* typed : {"blorbista", "zzzkaan", "zzzvat", "kvarkkien", "ehtivät"}) {
    SCOPED_TRACE(typed);
    Analyse(typed);
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 2);
  }
}

TEST_F(SeventhBatchTest, ThoseBecomesTheyOnlyWhenThePluralVerbIsFound) {
  hand_over_unknown_words_ = false;
  // "those" two words back, "who" between.
  auto run = [&](std::string_view verb) {
    testing::SentenceBuilder(s_)
        .Target({"all", "those", "who"})
        .Codes("050909")
        .Source({"Kaikki", "ne", "jotka", verb});
    s_.SourceIndex = 7;
    s_.TargetIndex = 6;
    s_.AnalyserWord = Lower(U(verb));
    s_.LookupKey = s_.AnalyserWord;
    s_.FoundFlag = 0;
    s_.PreviousClass = 1;
    s_.CompoundInProgress = !hand_over_unknown_words_;
    WordFormRules7(s_);
  };
  run("zzzvat");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"those");
  // Found through the -da infinitive, which only the plural-verb rule tries.
  run("juovat");
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(7), u"drink");
  EXPECT_EQ(s_.slotAt(3), u"they");
}

}  // namespace
}  // namespace kelvor
