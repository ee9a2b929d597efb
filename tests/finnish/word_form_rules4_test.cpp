// The fourth batch of the word-form analyser on words whose earlier batches
// found nothing: each case gives the word, the sentence around it and what
// the batch leaves (the new slot, its class, the features of the ending).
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

// Base forms only, so that every hit below is the work of a rule; a few stems
// stand in for forms the rules look up.
class FourthBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    if (!OnlyOneWord()) AddWords();
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }
  virtual bool OnlyOneWord() const { return false; }

  void AddWords() {
    fx_.AddFinnish(u"kirja", {{u"book", 1}});
    fx_.AddFinnish(u"lahja", {{u"gift", 1}});
    fx_.AddFinnish(u"ihminen", {{u"person", 1}});
    fx_.AddFinnish(u"tapahtuma", {{u"event", 1}});
    fx_.AddFinnish(u"päivä", {{u"day", 1}});
    fx_.AddFinnish(u"kalia", {{u"potash", 1}});
    fx_.AddFinnish(u"tavallinen", {{u"ordinary", 5}});
    fx_.AddFinnish(u"avata", {{u"open", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.AddFinnish(u"tavata", {{u"meet", 3}});
    fx_.AddFinnish(u"antaa", {{u"give", 3}});
  }

  // The word follows one earlier word: `before` typed, `previous` in the
  // output with the codes given; `next` is the source word after it.
  void Word(const char* typed, const char* before, const char* previous, const char* codes,
            const char* next) {
    testing::SentenceBuilder builder(s_);
    builder.Source({before, typed, next, "."}).Target({previous}).Codes(codes);
    s_.PreviousClass = 0;
    s_.PreviousPluralFlag = 0;
    s_.PreviousPendingWord.clear();
    s_.PreviousHeadword.clear();
    s_.HeldVerb.clear();
    s_.HeldPhraseVerb.clear();
    s_.IngFormFlag = 0;
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.AnalyserWord = U(typed);
    s_.LookupKey = U(typed);
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
  }

  LexiconFixture fx_;
  State s_;
};

struct Found {
  const char* typed;
  const char* before;    // the source word before it
  const char* previous;  // its output
  const char* codes;
  const char* next;  // the source word after it
  const char* slot;  // the new slot (3)
  int word_class;
  const char* pending;
  int plural;
  int verb_form;
  int genitive;
  const char* held_verb;
};

void ExpectFound(const State& s, const Found& c) {
  SCOPED_TRACE(c.typed);
  ASSERT_GT(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(ToUtf8(s.slotAt(3)), c.slot);
  EXPECT_EQ(s.CurrentClass, c.word_class);
  EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
  EXPECT_EQ(s.PluralFlag, c.plural);
  EXPECT_EQ(s.VerbForm, c.verb_form);
  EXPECT_EQ(s.genitiveAt(3), c.genitive);
  EXPECT_EQ(ToUtf8(s.HeldVerb), c.held_verb);
}

// Participles, partitives, case endings and the whole-word questions.
const Found kParticiplesAndQuestions[] = {
    {"lahjia", "Hän", "he", "29", "on", "gift", 1, "", 1, 0, 0, ""},
    // -ttuaan: "after" + the -ing form, the pending word used up.
    {"avattuaan", "Hän", "he", "29", "on", "after opening", 8, "", 0, 0, 0, ""},
    {"avattu", "Hän", "he", "29", "on", "open", 3, "", 0, 3, 0, ""},
    {"kysyneensä", "Hän", "he", "29", "on", "to have asked", 8, "", 0, 0, 0, ""},
    // A partitive after "to be".
    {"kirjaa", "olla", "to be good", "09", "on", "book", 1, "", 0, 0, 0, ""},
    {"3-kerroksinen", "Hän", "he", "29", "on", "3-floor", 5, "", 0, 0, 0, ""},
    {"-kerroksinen", "Hän", "he", "29", "on", "-floor", 5, "", 0, 0, 0, ""},
    {"haisevatko", "Hän", "he", "29", "on", "does", 3, "", 0, 0, 0, "smell"},
    {"tekeekö", "Hän", "he", "29", "on", "does", 3, "", 0, 0, 0, "make"},
    // A word in -n that is not a verb: a genitive.
    {"talon", "Hän", "he", "29", "on", "house", 1, "", 0, 0, 1, ""},
};

TEST_F(FourthBatchTest, ParticiplesPartitivesAndWholeWordQuestions) {
  for (const Found& c : kParticiplesAndQuestions) {
    Word(c.typed, c.before, c.previous, c.codes, c.next);
    WordFormRules4(s_);
    ExpectFound(s_, c);
  }
}

// Clitics, possessives, person endings, plurals and the later checkpoint's
// whole words.
const Found kEndingsAndWholeWords[] = {
    {"kirjaankin", "Hän", "he", "29", "on", "book", 1, "also to", 0, 0, 0, ""},
    {"kysymäni", "Hän", "he", "29", "on", "ask", 3, "my", 0, 2, 0, ""},
    // -vat after "he": the verb without the plural.
    {"kysyvät", "He", "they", "29", "on", "ask", 3, "", 0, 0, 0, ""},
    {"kysyneen", "Hän", "he", "29", "on", "to have asked", 8, "", 0, 0, 0, ""},
    {"tapaavatko", "Hän", "he", "29", "on", "does", 3, "", 0, 0, 0, "meet"},
    {"veivätkö", "Hän", "he", "29", "on", "does", 8, "", 0, 0, 0, "take"},
    {"kuuden", "Hän", "he", "29", "on", "six", 1, "", 0, 0, 1, ""},
    {"uusinut", "Hän", "he", "29", "on", "renew", 3, "", 0, 2, 0, ""},
    {"tapahtumien", "Hän", "he", "29", "on", "event", 1, "", 1, 0, 1, ""},
    // "?" typed for "ä": the partitive after the third source word is read
    // as "päivää".
    {"p?iv??", "Hän", "he", "29", "on", "day", 1, "", 1, 0, 0, ""},
    {"ihmisen", "Hän", "he", "29", "on", "person", 1, "", 0, 0, 1, ""},
    // -sin is a genitive first: the superlative reading of -lisin, which
    // looks up the same stem later, is never reached.
    {"tavallisin", "Hän", "he", "29", "on", "ordinary", 5, "", 0, 0, 1, ""},
    {"antaisin", "Hän", "he", "29", "on", "give", 3, "i would", 0, 0, 0, ""},
    {"talokin", "Hän", "he", "29", "on", "house", 1, "also", 0, 0, 0, ""},
    {"talomme", "Hän", "he", "29", "on", "house", 1, "our", 0, 0, 0, ""},
    {"talonne", "Hän", "he", "29", "on", "house", 1, "your", 0, 0, 0, ""},
};

TEST_F(FourthBatchTest, EndingsAndWholeWords) {
  for (const Found& c : kEndingsAndWholeWords) {
    Word(c.typed, c.before, c.previous, c.codes, c.next);
    WordFormRules4(s_);
    ExpectFound(s_, c);
  }
}

// Endings read against the words around them.
const Found kInContext[] = {
    // -masta after a noun: a participle with "by" before an elative,
    // "from" otherwise.
    {"kysymästä", "talo", "house", "01", "talosta", "ask by", 3, "", 0, 2, 0, ""},
    {"kysymästä", "talo", "house", "01", "nyt", "ask", 3, "from", 0, 0, 0, ""},
    // -vat after "ja": a plural verb.
    {"kysyvät", "ja", "and", "09", "nyt", "ask", 3, "", 1, 0, 0, ""},
    // -mme on a verb is "we", on a noun "our" (above).
    {"kysymme", "nyt", "now", "09", "talon", "ask", 3, "we", 0, 0, 0, ""},
    {"taloon", "nyt", "now", "09", "talon", "house", 1, "to", 0, 0, 0, ""},
    {"avattiin", "nyt", "now", "09", "talo", "open", 3, "was", 0, 2, 0, ""},
};

TEST_F(FourthBatchTest, EndingsReadInContext) {
  for (const Found& c : kInContext) {
    Word(c.typed, c.before, c.previous, c.codes, c.next);
    WordFormRules4(s_);
    ExpectFound(s_, c);
  }
}

TEST_F(FourthBatchTest, InstructiveIsWhenWithTheIngForm) {
  Word("kysyen", "Hän", "he", "29", "on");
  WordFormRules4(s_);
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"when asking");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);
  EXPECT_EQ(s_.IngFormFlag, 1);
}

// A negated participle after a previous word ending in "not": the "not"
// moves to the new word, "is not" (or "are not" after a plural); the past
// participle makes the "is" left behind "has".
TEST_F(FourthBatchTest, NegatedParticipleTakesTheNotOfThePreviousWord) {
  for (const auto& [plural, expected] :
       {std::pair{0, "it|has|is not opened"}, std::pair{1, "it|has|are not opened"}}) {
    Word("avateta", "ei", "is not", "78", "nyt");
    testing::SentenceBuilder(s_)
        .Source({"Sitä", "ei", "avateta", "nyt", "."})
        .Target({"it", "is not"})
        .Codes("2978");
    s_.AnalyserWord = s_.LookupKey = u"avateta";
    s_.SourceIndex = 5;
    s_.TargetIndex = 4;
    s_.PreviousPluralFlag = plural;
    WordFormRules4(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(testing::LiveWords(s_), expected);
    EXPECT_EQ(s_.CurrentClass, kClassPhrase);
  }
}

// A dictionary without the base forms: the rules that need a hit find
// nothing and leave nothing behind that only a hit should set.
class FourthBatchMissTest : public FourthBatchTest {
 protected:
  bool OnlyOneWord() const override { return true; }
};

TEST_F(FourthBatchMissTest, TapahtumienWithoutItsBaseFormIsNotFound) {
  Word("tapahtumien", "Hän", "he", "29", "on");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  WordFormRules4(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.PluralFlag, 0);
  EXPECT_EQ(s_.genitiveAt(2), 0);
  EXPECT_EQ(s_.genitiveAt(3), 0);
}

TEST_F(FourthBatchTest, APastPluralFoundAsANounLeavesTheVerbFormAlone) {
  // After "jotka" the -livat form is tried as a plural past; "kalia" is a
  // noun, so the hit is undone and the past-tense verb form is not kept. The
  // seventh batch's plain -vat row then finds the noun: one slot, no verb form.
  Word("kalivat", "jotka", "that", "09", "on");
  s_.PreviousClass = kClassOther;
  WordFormRules4(s_);
  EXPECT_EQ(s_.VerbForm, 0);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"potash");
}

TEST_F(FourthBatchTest, ALeadingHyphenLeavesTheSourceWord) {
  Word("-talo", "Hän", "he", "29", "on");
  WordFormRules4(s_);
  EXPECT_EQ(s_.tokenAt(3), u"talo");
  Word("-5", "Hän", "he", "29", "on");
  WordFormRules4(s_);
  EXPECT_EQ(s_.tokenAt(3), u"-5");
}

}  // namespace
}  // namespace kelvor
