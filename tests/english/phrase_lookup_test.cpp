#include <gtest/gtest.h>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/lookup.h"
#include "tests/english/english_lookup_fixture.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

using LongestPhraseTest = EnglishLookupTest;
using PhraseByFirstWordTest = EnglishLookupTest;

TEST_F(LongestPhraseTest, TheLongestPhraseWins) {
  struct Case {
    std::vector<std::u16string> words;
    const char* slot;
    int source_index;
  } cases[] = {
      {{u"as", u"a", u"matter", u"of", u"fact"}, "itse asiassa", 9},
      {{u"in", u"front", u"of", u"the", u"house"}, "jonkin edessä", 5},
      {{u"In", u"Front", u"of", u"us"}, "jonkin edessä", 5},
      {{u"in", u"front"}, "edessä", 3},
      {{u"take", u"care", u"of", u"it"}, "pitää huolta", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Sentence(c.words, 1);
    EXPECT_EQ(LookUpLongestPhrase(s), Finish::kLeave);
    EXPECT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.TargetTokens[1], U(c.slot));
    EXPECT_EQ(s.SourceIndex, c.source_index);
  }
}

TEST_F(LongestPhraseTest, NoPhraseRunsAcrossPunctuation) {
  // "as a matter of fact" with a comma after each word in turn: the phrase
  // is never found, whichever separator holds the comma.
  for (size_t comma = 0; comma < 4; ++comma) {
    SCOPED_TRACE(comma);
    std::vector<std::u16string> separators(5, u" ");
    separators[comma] = u", ";
    Sentence({u"as", u"a", u"matter", u"of", u"fact"}, 1, separators);
    EXPECT_EQ(LookUpLongestPhrase(s), Finish::kGoOn);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 0);
    EXPECT_EQ(s.SourceIndex, 1);
    EXPECT_EQ(s.LookupKey, u"as");
  }
  // A comma after "front": only the two words remain.
  Sentence({u"in", u"front", u"of", u"it"}, 1, {u" ", u", "});
  EXPECT_EQ(LookUpLongestPhrase(s), Finish::kLeave);
  EXPECT_EQ(s.TargetTokens[1], u"edessä");
  EXPECT_EQ(s.SourceIndex, 3);
}

TEST_F(LongestPhraseTest, NoPhraseGoesBeyondTheSentence) {
  Sentence({u"in"}, 1);
  EXPECT_EQ(LookUpLongestPhrase(s), Finish::kGoOn);
  EXPECT_EQ(s.TargetIndex, 0);
  EXPECT_EQ(s.LookupKey, u"in");
}

// The dispatcher calls the phrase search for a verb found by its own lookup,
// with LookupKey set to the headword.
void FindVerb(State& s) {
  LookUpWord(s, 0, u"");
  ASSERT_GT(s.FoundFlag, 0);
  s.LookupKey = s.Headword;
}

TEST_F(PhraseByFirstWordTest, TheLongestPhraseOverAnArticleReplacesTheWord) {
  struct Case {
    std::vector<std::u16string> words;
    const char* slot;
    int source_index;
    const char* key;
  } cases[] = {
      {{u"take", u"a", u"look"}, "vilkaista", 5, "take # look"},
      {{u"take", u"the", u"look", u"at", u"it"}, "katsoa", 7, "take # look at it"},
      // "The" with a capital is no article here.
      {{u"take", u"The", u"look", u"at", u"it"}, "ottaa", 1, "take the look at it"},
      // A phrase that fails does not stop the search.
      {{u"take", u"care", u"of", u"me"}, "pitää huolta", 5, "take care of me"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Sentence(c.words, 1);
    FindVerb(s);
    EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
    EXPECT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.TargetTokens[1], U(c.slot));
    EXPECT_EQ(s.TargetTokens[2], u"");
    EXPECT_EQ(s.SourceIndex, c.source_index);
    EXPECT_EQ(s.LookupKey, U(c.key));
  }
}

TEST_F(PhraseByFirstWordTest, PunctuationAfterTheWordKeepsTheWord) {
  Sentence({u"take", u"a", u"look"}, 1, {u", "});
  FindVerb(s);
  EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetTokens[1], u"ottaa");
  EXPECT_EQ(s.SourceIndex, 1);
}

TEST_F(PhraseByFirstWordTest, AWordThatBeginsNoPhraseChangesNothing) {
  Sentence({u"walk", u"a", u"mile"}, 1);
  FindVerb(s);
  s.FoundFlag = 5;
  EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kGoOn);
  EXPECT_EQ(s.FoundFlag, 5);
  EXPECT_EQ(s.TargetTokens[1], u"kävellä");
  EXPECT_EQ(s.LookupKey, u"walk");
}

TEST_F(PhraseByFirstWordTest, AVerbPhraseGivesItsLastWordToTheWordsAfterIt) {
  struct Case {
    std::vector<std::u16string> words;
    const char* slot;
    int source_index;
  } cases[] = {
      // "on Sunday" is a fixed phrase: "come" stays a word of its own.
      {{u"come", u"on", u"Sunday"}, "tulla", 1},
      // The phrase does not give "on" up to a reading of another class, nor
      // across punctuation, nor when nothing follows.
      {{u"come", u"on", u"time"}, "edetä", 3},
      {{u"come", u"on"}, "edetä", 3},
      {{u"come", u"on", u"sunday", u"or"}, "tulla", 1},
      // Before an adverb that may follow an object, or nothing, "her" is the
      // pronoun of the phrase.
      {{u"call", u"her", u"back"}, "soittaa hänelle", 3},
      {{u"call", u"her", u"on", u"sunday"}, "soittaa hänelle", 3},
      {{u"call", u"her"}, "soittaa hänelle", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Sentence(c.words, 1);
    FindVerb(s);
    EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
    EXPECT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetTokens[1], U(c.slot));
    EXPECT_EQ(s.TargetTokens[2], u"");
    EXPECT_EQ(s.SourceIndex, c.source_index);
    EXPECT_EQ(s.CurrentClass, 3);
  }
  // A comma between the phrase and the weekday keeps the phrase.
  Sentence({u"come", u"on", u"Sunday"}, 1, {u" ", u", "});
  FindVerb(s);
  EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
  EXPECT_EQ(s.TargetTokens[1], u"edetä");
  EXPECT_EQ(s.SourceIndex, 3);
  // A phrase that is no verb keeps its last word.
  Sentence({u"stop", u"on", u"Sunday"}, 1);
  FindVerb(s);
  EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
  EXPECT_EQ(s.TargetTokens[1], u"pysäkki");
  EXPECT_EQ(s.SourceIndex, 3);
}

TEST_F(PhraseByFirstWordTest, TheSlotsBeforeTheWordStayAsTheyWere) {
  // The separator before the previous word keeps its punctuation.
  Sentence({u"we", u"take", u"a", u"look"}, 2);
  s.TargetTokens[1] = u"me";
  s.TargetTokens[2] = u", ";
  s.TargetTokens[3] = u"x";
  s.TargetTokens[4] = u" ";
  s.TargetIndex = 4;
  FindVerb(s);
  ASSERT_EQ(s.TargetIndex, 5);
  EXPECT_EQ(LookUpPhraseByFirstWord(s), Finish::kHandled);
  EXPECT_EQ(s.TargetTokens[5], u"vilkaista");
  EXPECT_EQ(s.TargetTokens[1], u"me");
  EXPECT_EQ(s.TargetTokens[2], u", ");
  EXPECT_EQ(s.TargetTokens[3], u"x");
  EXPECT_EQ(s.TargetTokens[4], u" ");
  EXPECT_EQ(s.TargetTokens[6], u"");
}

}  // namespace
}  // namespace kelvor::testing
