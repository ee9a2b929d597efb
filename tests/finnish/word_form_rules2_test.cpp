// The second batch of the word-form analyser on a small dictionary of base
// forms: each case is a word that only a second-batch rule finds.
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

class SecondBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"koira", {{u"dog", 1}});
    fx_.AddFinnish(u"pankki", {{u"bank", 1}});
    fx_.AddFinnish(u"kivi", {{u"stone", 1}});
    fx_.AddFinnish(u"ilo", {{u"joy", 1}});
    fx_.AddFinnish(u"laula", {{u"sing", 3}});
    fx_.AddFinnish(u"laulaa", {{u"sing", 3}});
    fx_.AddFinnish(u"tulla", {{u"come", 3}});
    fx_.AddFinnish(u"tavata", {{u"meet", 3}});
    fx_.AddFinnish(u"mennä", {{u"go", 3}});
    fx_.AddFinnish(u"syödä", {{u"eat", 3}});
    fx_.AddFinnish(u"unohtaa", {{u"forget", 3}});
    fx_.AddFinnish(u"suurin", {{u"most big", 5}});
    fx_.AddFinnish(u"suurempi", {{u"more big", 5}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The word follows "Hän" ("he", code given) and comes before the words
  // after it; the sentence ends in the mark given.
  void Word(std::string_view typed, std::string_view codes = "29",
            std::initializer_list<std::string_view> before = {"Hän"},
            std::string_view final_mark = ".") {
    std::vector<std::string_view> source(before);
    source.push_back(typed);
    source.push_back(final_mark);
    testing::SentenceBuilder builder(s_);
    builder.Target({"he"}).Codes(codes);
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
    s_.SourceIndex = static_cast<int>(2 * before.size() + 1);
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.AnalyserWord = Lower(U(typed));
    s_.LookupKey = s_.AnalyserWord;
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
    s_.HeldVerb.clear();
    s_.HeldPhraseVerb.clear();
  }

  LexiconFixture fx_;
  State s_;
};

struct Case {
  const char* typed;
  const char* slot;
  int word_class;
  const char* pending;
  int plural;
  int verb_form;
  int genitive;
  const char* held;  // HeldVerb or HeldPhraseVerb
};

// One case per family: the word's base form and what its ending records.
const Case kFound[] = {
    // Whole words written without a lookup.
    {"tulvii", "flood", 3, "", 1, 0, 0, ""},
    {"oksalla", "Oksa", 1, "on", 0, 0, 0, ""},
    {"pannaanko", "do", 8, "", 0, 0, 0, "put"},
    {"maannut", "lay", 3, "", 0, 2, 0, ""},
    {"miettisi", "consider", 3, "would", 0, 0, 0, ""},
    // The question clitic finds no verb here: the whole-word rule gives the
    // phrase class.
    {"saivatko", "did", 8, "", 0, 0, 0, "get"},
    {"saavatko", "do", 8, "", 0, 0, 0, "get"},
    // Questions that hold the verb back.
    {"tuleeko", "does", 3, "", 0, 0, 0, "come"},
    {"tulisiko", "would", 3, "", 0, 0, 0, "come"},
    // A final -t: a plural noun or the second person.
    {"koirat", "dog", 1, "", 1, 0, 0, ""},
    {"laulat", "sing", 3, "you", 0, 0, 0, ""},
    // The genitive of a -ki noun; the illative in -iin.
    {"pankin", "bank", 1, "", 0, 0, 1, ""},
    {"kiviin", "stone", 1, "to", 0, 0, 0, ""},
    // The abessive of the third infinitive.
    {"laulamatta", "without singing", 8, "", 0, 0, 0, ""},
    // Past tense with a person ending, outside a question.
    {"tapasin", "meet", 3, "I", 0, 1, 0, ""},
    {"tapasit", "meet", 3, "you", 0, 1, 0, ""},
    // Translatives of a superlative and a comparative lose their own word.
    {"suurimmaksi", "big", 9, "to be the most ", 0, 0, 0, ""},
    {"suuremmaksi", "big", 9, "to be more", 0, 0, 0, ""},
};

TEST_F(SecondBatchTest, EndingsFindTheBaseFormAndRecordTheirFeatures) {
  for (const Case& c : kFound) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    WordFormRules2(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.VerbForm, c.verb_form);
    EXPECT_EQ(s_.genitiveAt(3), c.genitive);
    EXPECT_EQ(ToUtf8(s_.HeldVerb + s_.HeldPhraseVerb), c.held);
  }
}

TEST_F(SecondBatchTest, PastTenseInAQuestionTakesDidAndThePerson) {
  Word("tapasin", "29", {"Hän"}, "?");
  WordFormRules2(s_);
  EXPECT_EQ(s_.slotAt(3), u"did I meet");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);
  EXPECT_EQ(s_.PendingWord, u"");
}

// An -itta word found as a noun is not the modifier the abessive rule wants:
// the reading is given up, so no later rule appends a second slot after it.
TEST_F(SecondBatchTest, AbessiveOfANounLeavesNoReadingBehind) {
  Word("iloitta");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  WordFormRules2(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"iloitta");
}

// A partitive pronoun before a passive whose verb is not found becomes the
// subject: its slot takes "he" and its code that of a subject pronoun.
TEST_F(SecondBatchTest, PartitivePronounBeforeAPassiveBecomesTheSubject) {
  Word("lauletaan", "98", {"häntä"});
  s_.setSlotAt(1, u"him");
  WordFormRules2(s_);
  EXPECT_EQ(s_.slotAt(1), u"he");
  EXPECT_EQ(s_.CodeString, u"29");

  // Another partitive, or one written with a capital, is left alone.
  for (std::string_view before : {"sitäkin", "Häntä"}) {
    Word("lauletaan", "98", {before});
    s_.setSlotAt(1, u"him");
    WordFormRules2(s_);
    EXPECT_EQ(s_.slotAt(1), u"him");
    EXPECT_EQ(s_.CodeString, u"98");
  }
}

// The negation code is searched at code boundaries only: "07" + "80" holds
// "78" across two codes, which is no negation.
TEST_F(SecondBatchTest, NegationCodeIsFoundOnlyAtACodeBoundary) {
  Word("laulata", "0780", {"Hän", "ei"});
  s_.TargetIndex = 4;
  s_.setSlotAt(3, u"not");
  WordFormRules2(s_);
  EXPECT_NE(s_.PendingWord, u"is");

  Word("laulata", "2978", {"Hän", "ei"});
  s_.TargetIndex = 4;
  s_.setSlotAt(3, u"not");
  WordFormRules2(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(5), u"sing");
  EXPECT_EQ(s_.PendingWord, u"is");
  EXPECT_EQ(s_.VerbForm, 2);
}

// A word no rule completes reaches the later batches from the word as it
// entered the analyser, and finds nothing here.
TEST_F(SecondBatchTest, UnfoundWordLeavesNoSlotAndTheKeyAsEntered) {
  Word("xyzzyllä");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  WordFormRules2(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"xyzzyllä");
}


// After "älkää" or "älkäämme" a word in -ko/-kö is the plural imperative's
// verb, found through its stem with the letters of the dictionary form
// again ("tul" + "la", "syö" + "dä"), of either vowel harmony.
TEST_F(SecondBatchTest, VerbAfterPluralImperativeNegationIsThePlainVerb) {
  struct Imperative {
    const char* negation;
    const char* typed;
    const char* slot;
  };
  for (const Imperative& c : {Imperative{"Älkää", "tulko", "come"},
                              Imperative{"älkää", "menkö", "go"},
                              Imperative{"Älkää", "syökö", "eat"},
                              Imperative{"Älkäämme", "unohtako", "forget"}}) {
    SCOPED_TRACE(c.typed);
    Word(c.typed, "78", {c.negation}, "!");
    WordFormRules2(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, kClassVerb);
    EXPECT_EQ(s_.VerbForm, 0);
    EXPECT_EQ(ToUtf8(s_.HeldVerb + s_.HeldPhraseVerb), "");
  }
  // One word between the negation and the verb.
  Word("menkö", "7809", {"Älkää", "nyt"}, "!");
  s_.TargetIndex = 4;
  WordFormRules2(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(5), u"go");
}

}  // namespace
}  // namespace kelvor
