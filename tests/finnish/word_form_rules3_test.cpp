// The third batch of the word-form analyser, run on its own as its callers
// run it: AnalyserWord holds the word, FoundFlag is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

// Base forms only, so that every hit is the work of a rule of the batch.
class ThirdBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"kirja", {{u"book", 1}});
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"päivä", {{u"day", 1}});
    fx_.AddFinnish(u"kaunis", {{u"beautiful", 5}});
    fx_.AddFinnish(u"lukeva", {{u"reading", 5}});
    fx_.AddFinnish(u"kirjoittaa", {{u"write", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.AddFinnish(u"mennä", {{u"go", 3}});
    fx_.AddFinnish(u"maalata", {{u"paint", 3}});
    fx_.AddFinnish(u"kaataa", {{u"fell", 3}});
    fx_.AddFinnish(u"sanoa", {{u"say", 3}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The word follows "Hän" ("he", code "29" unless given) and is followed by
  // the words after; its own slot is not yet filled.
  void Word(std::string_view typed, std::string_view codes = "29",
            std::initializer_list<std::string_view> after = {}, std::string_view first = "Hän",
            std::string_view first_translation = "he") {
    std::vector<std::string_view> source = {first, typed};
    source.insert(source.end(), after.begin(), after.end());
    testing::SentenceBuilder builder(s_);
    builder.Target({first_translation}).Codes(codes);
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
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
  }

  LexiconFixture fx_;
  State s_;
};

// The fixture has no list of irregular verbs: every participle below is
// made as if the verb were regular ("falled", "writed").
struct Case {
  const char* typed;
  const char* slot;
  int word_class;
  const char* pending;
  int plural;
  int verb_form;
  int genitive;
};

void ExpectFound(const State& s, const Case& c) {
  SCOPED_TRACE(c.typed);
  ASSERT_GT(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(ToUtf8(s.slotAt(3)), c.slot);
  EXPECT_EQ(s.CurrentClass, c.word_class);
  EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
  EXPECT_EQ(s.PluralFlag, c.plural);
  EXPECT_EQ(s.VerbForm, c.verb_form);
  EXPECT_EQ(s.genitiveAt(3), c.genitive);
}

// Endings of the first stretch: cases, clitics, ages and names.
const Case kEntryRules[] = {
    {"kirjoihin", "book", 1, "to", 1, 0, 0},
    {"kirjankin", "book", 1, "also", 0, 0, 1},
    {"talossaan", "house", 1, "in", 0, 0, 0},
    {"kaaduttua", "after has falled", 9, "", 0, 0, 0},
    {"5-vuotiaan", "5-year-old", 5, "", 0, 0, 1},
    {"Toivon", "Toivo", 2, "", 0, 0, 1},
    {"Mäen", "Mäki", 2, "", 0, 0, 0},
    {"päivää", "day", 1, "", 0, 0, 0},
};

// Whole words and participles of the second stretch.
const Case kParticipleAndQuestionRules[] = {
    {"saivatko", "did", 8, "", 0, 0, 0},      {"paraneeko", "do", 8, "", 0, 0, 0},
    {"lait", "law", 1, "", 1, 0, 0},          {"satuta", "hurt", 3, "is", 0, 2, 0},
    {"maalattua", "painted", 5, "", 0, 0, 0},
};

// The third stretch: possessive suffixes, infinitives, past tenses.
const Case kPastTensePossessiveAndGenitiveRules[] = {
    // PendingWord takes the tracked possessive, "its" at the start of a run.
    {"kirjojensa", "book", 1, "its", 1, 0, 0},
    {"kirjoittamalla", "by writing", 8, "", 0, 0, 0},
    {"kirjoittivat", "write", 3, "", 0, 1, 0},
    {"kirjoitettuna", "write", 3, "as", 0, 3, 0},
};

// The fourth stretch: participles and possessive suffixes.
const Case kParticiplePossessiveAndPluralVerbRules[] = {
    {"kirjoittaneet", "write", 3, "", 0, 2, 0},
    {"kaunistani", "beautiful", 5, "my", 0, 0, 0},
    {"kaunistasi", "beautiful", 5, "your", 0, 0, 0},
    {"kaunistamme", "beautiful", 5, "our", 0, 0, 0},
};

// The last stretches: "osta", local cases, person endings, past infinitives.
const Case kLaterRules[] = {
    {"osta", "buy", 3, "", 0, 0, 0},
    {"talossa", "house", 1, "in", 0, 0, 0},
    {"talolle", "house", 1, "to", 0, 0, 0},
    {"menin", "go", 3, "i", 0, 1, 0},
    {"kirjoittaneen", "to have writed", 8, "", 0, 0, 0},
    {"kirjoittaneensa", "to have writed", 8, "", 0, 0, 0},
};

TEST_F(ThirdBatchTest, EntryRulesFindTheBaseFormAndRecordTheEnding) {
  for (const Case& c : kEntryRules) {
    Word(c.typed);
    WordFormRules3(s_);
    ExpectFound(s_, c);
  }
}

TEST_F(ThirdBatchTest, ParticipleAndQuestionRulesFindTheBaseForm) {
  for (const Case& c : kParticipleAndQuestionRules) {
    Word(c.typed);
    WordFormRules3(s_);
    ExpectFound(s_, c);
  }
}

TEST_F(ThirdBatchTest, PastTensePossessiveAndGenitiveRulesFindTheBaseForm) {
  for (const Case& c : kPastTensePossessiveAndGenitiveRules) {
    Word(c.typed);
    WordFormRules3(s_);
    ExpectFound(s_, c);
  }
}

TEST_F(ThirdBatchTest, ParticiplePossessiveAndPluralVerbRulesFindTheBaseForm) {
  for (const Case& c : kParticiplePossessiveAndPluralVerbRules) {
    Word(c.typed);
    WordFormRules3(s_);
    ExpectFound(s_, c);
  }
}

// A word in -t is a plural noun after a noun, but is left alone after a
// subject pronoun (code "29"), where it would be a verb's person ending; the
// word is then handed on, and the fifth batch's own -t rule reads it.
TEST_F(ThirdBatchTest, PluralInTDependsOnThePreviousWord) {
  Word("talot", "01", {}, "Koira", "dog");
  WordFormRules3(s_);
  ExpectFound(s_, {"talot", "house", 1, "", 1, 0, 0});

  Word("talot", "29");
  bool handed_on = false;
  s_.RuleTrace = [&](const RuleFiring& f) {
    if (std::string_view(f.procedure) == "WordFormRules5") handed_on = true;
  };
  WordFormRules3(s_);
  s_.RuleTrace = nullptr;
  EXPECT_TRUE(handed_on);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"house");
}

// A partitive in -aa after a number written in digits is a plural; after a
// number word it is not one (its numeric value is 0).
TEST_F(ThirdBatchTest, PartitiveAfterADigitNumberIsPlural) {
  Word("kirjaa", "05", {}, "3", "3");
  WordFormRules3(s_);
  ExpectFound(s_, {"kirjaa", "book", 1, "", 1, 0, 0});
  Word("kirjaa", "05", {}, "kolme", "three");
  WordFormRules3(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.PluralFlag, 0);
}

TEST_F(ThirdBatchTest, LaterRulesFindTheBaseForm) {
  for (const Case& c : kLaterRules) {
    Word(c.typed);
    WordFormRules3(s_);
    ExpectFound(s_, c);
  }
}

TEST_F(ThirdBatchTest, QuestionsHoldTheVerbBack) {
  Word("saivatko");
  WordFormRules3(s_);
  EXPECT_EQ(s_.HeldVerb, u"get");
  EXPECT_EQ(s_.TrackedPossessive, u"their");
}

// "Toivon" and "Mäen" are names only as typed with a capital; in lower case
// they are left to the ending rules. "toivon" is found by none of them here;
// "mäen" reaches the last batch's geographic heads, which give the common
// "mäki" and not the name "Mäki".
TEST_F(ThirdBatchTest, LowerCaseNamesAreNotNames) {
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  Word("toivon");
  s_.CompoundInProgress = true;
  WordFormRules3(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);

  Word("mäen");
  s_.CompoundInProgress = true;
  WordFormRules3(s_);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"mäki");
}

// A participle before "enemmän" takes the comparative word with it.
TEST_F(ThirdBatchTest, ParticipleBeforeEnemmanTakesTheComparative) {
  Word("maalattua", "29", {"enemmän", "kuin"});
  WordFormRules3(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"more than painted");
  EXPECT_EQ(s_.CurrentClass, 8);
  EXPECT_EQ(s_.SourceIndex, 5);
}

// A -vat word before a plural noun: the noun is tried and withdrawn, and the
// batch's own word (not the driver's current word, which the look-ahead of
// an opening participle leaves in place) is tried without its "t".
TEST_F(ThirdBatchTest, PluralParticipleBeforeANounKeepsTheBatchWord) {
  Word("xyz", "29", {"talot"});
  s_.AnalyserWord = u"lukevat";
  WordFormRules3(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"reading");
}

// A word that no rule finds leaves no slot behind; a leading hyphen is
// dropped for good and the key without it is saved for the fourth batch.
TEST_F(ThirdBatchTest, UnfoundWordSavesItsKeyAndLeavesNoSlot) {
  Word("-xyzzy");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  WordFormRules3(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.SavedAnalyserKey, u"xyzzy");
}

// A rejected reading of the wrong class leaves no trace: "kirjoittaa" found
// through the -ssa ending is a verb, not the noun the rule asks for. The word
// goes on to the later batches, whose noun-case stem rules take the stem
// itself of any class up to 5; that reading is the only slot.
TEST_F(ThirdBatchTest, WrongClassReadingIsUndone) {
  Word("kirjoittaassa");
  bool handed_on = false;
  s_.RuleTrace = [&](const RuleFiring& f) {
    if (std::string_view(f.procedure) == "WordFormRules4") handed_on = true;
  };
  WordFormRules3(s_);
  s_.RuleTrace = nullptr;
  EXPECT_TRUE(handed_on);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"write");
  EXPECT_EQ(s_.slotAt(4), u"");
}

// A passive in -ta with a negation word two words back: the negation's slot
// is emptied and coded "08", and the verb takes "is not".
TEST_F(ThirdBatchTest, NegatedPassiveTakesIsNot) {
  testing::SentenceBuilder builder(s_);
  builder.Target({"it", "not", "anyone"}).Codes("297829");
  for (auto [slot, word] : {std::pair{1, "Sitä"}, {3, "ei"}, {5, "kukaan"}, {7, "sanota"}}) {
    builder.SourceAt(slot, word);
  }
  s_.SourceTokenCount = 7;
  s_.SourceIndex = 7;
  s_.TargetIndex = 6;
  s_.AnalyserWord = u"sanota";
  s_.FoundFlag = 0;
  WordFormRules3(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(7), u"say");
  EXPECT_EQ(s_.slotAt(3), u"");
  EXPECT_EQ(s_.slotAt(5), u"anyone");
  EXPECT_EQ(s_.PendingWord, u"is not");
  EXPECT_EQ(ToUtf8(GetCodeAt(s_, 3)), "08");
}

}  // namespace
}  // namespace kelvor
