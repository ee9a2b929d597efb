#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/codes.h"
#include "tests/finnish/stems_fixture.h"

namespace kelvor {
namespace {

using PossessiveSuffix = testing::StemsTest;

struct Found {
  const char* typed;
  const char* tracked;  // TrackedPossessive
  const char* slot;
  const char* pending;
  int word_class;
  int plural;
  int previous_class = 1;
};

// Words found after the one output word "he"; slot, PendingWord, class and
// number after the analysis.
TEST_F(PossessiveSuffix, WordsAndWhatTheSuffixGivesThem) {
  const Found cases[] = {
      // A case ending under the suffix: its preposition before the possessive.
      {"talossani", "its", "house", "in my", 1, 0},
      {"ajassani", "its", "time", "in my", 1, 0},
      // The purpose infinitive.
      {"kaataakseni", "its", "pour", "in order for me to", 3, 0},
      {"kaataaksemme", "its", "pour", "in order for us to", 3, 0},
      {"tehdäkseni", "its", "for me to do", "", 9, 0},
      // The temporal -tua- with a possessive, through the infinitive.
      {"jäätyäni", "its", "when i have stayed", "", 9, 0},
      // A plain stem under the suffix.
      {"perheeni", "its", "family", "my", 1, 0},
      // Without a lookup.
      {"vuoteni", "its", "year", "my", 1, 0},
      {"toisteni", "its", "other", "my", 5, 0},
      // The genitive plural of a noun in -kas.
      {"rikkaideni", "its", "rich", "my", 5, 0},
      // A noun in -nsa takes the tracked possessive.
      {"kirjansa", "his", "book", "his", 1, 0},
      // The temporal -essa with a possessive.
      {"puhuessani", "its", "have talked", "", 3, 0},
      // A present participle in -vansa: "that he is" + the -ing form; the
      // clause is left out for "her".
      {"ottavansa", "his", "that he is taking", "", 9, 0},
      {"ottavansa", "her", " taking", "", 9, 0},
      // A present participle in -vani: "that i" + the verb.
      {"laulavani", "its", "that i sing", "", 9, 0},
      // The same participle after a verb: the subject waits before it.
      {"puhuvansa", "his", "talk", "he", 3, 1, 3},
      {"puhuvansa", "her", "talk", "", 3, 0, 3},
      // An essive under the suffix.
      {"talonani", "its", "house", "as my", 1, 0},
      // A conditional in -telisi.
      {"ajattelisimme", "its", "think", "we would", 3, 0},
      // "voiva" under the suffix: "could" without a lookup.
      {"voivansa", "his", "that he could", "", 9, 0},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    s_.TrackedPossessive = U(c.tracked);
    s_.PreviousClass = c.previous_class;
    AnalysePossessiveSuffix(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(s_.PluralFlag, c.plural);
  }
}

TEST_F(PossessiveSuffix, ConditionalFoundByTheLastTriesIsWeWould) {
  s_.VerbSuffixTables[3] = u"/oisi#oa/";
  Word("sanoisimme");
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.slotAt(3), u"say");
  EXPECT_EQ(s_.PendingWord, u"we would");
  EXPECT_EQ(s_.LookupKey, u"sanoisi");
}

TEST_F(PossessiveSuffix, GenitivePluralOfANounInKasIsAGenitive) {
  Word("rikkaideni");
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.genitiveAt(3), 1);
}

TEST_F(PossessiveSuffix, ParticipleClauseTakesTheFollowingVastaan) {
  Word("ottavansa", {"he"}, "29", {"vastaan", "lahjan"});
  s_.TrackedPossessive = u"his";
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.slotAt(3), u"that he is accepting");
  EXPECT_EQ(s_.SourceIndex, 5);
}

TEST_F(PossessiveSuffix, FirstWordOfASentenceIsAnalysedEvenCapitalised) {
  Word("Talossani", {});
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.slotAt(1), u"house");
  EXPECT_EQ(s_.PendingWord, u"in my");
}

TEST_F(PossessiveSuffix, WordsLeftToTheCaller) {
  // A capitalised word inside a sentence is a name; a word no rule reduces
  // is left as it came.
  for (const char* typed : {"Talossani", "xyzzyni", "talomme"}) {
    SCOPED_TRACE(typed);
    Word(typed);
    const std::u16string key = s_.LookupKey;
    AnalysePossessiveSuffix(s_);
    if (std::string(typed) == "talomme") {
      // Found through the plain stem under the suffix.
      EXPECT_EQ(s_.slotAt(3), u"house");
      EXPECT_EQ(s_.PendingWord, u"our");
      continue;
    }
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 2);
    EXPECT_EQ(s_.LookupKey, key);
    EXPECT_EQ(s_.PendingWord, u"");
  }
}

TEST_F(PossessiveSuffix, AgentParticipleMergesIntoAPossessiveDeterminer) {
  Word("lukemansa", {"her"}, "98");
  s_.TrackedPossessive = u"her";
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(s_.slotAt(1), u"she was reading");
  EXPECT_EQ(s_.CurrentClass, kClassAdposition);
  EXPECT_EQ(s_.CodeString, u"");

  // After another word the participle keeps its own slot with the possessive.
  Word("lukemansa", {"he"}, "29");
  s_.TrackedPossessive = u"her";
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_TRUE(StartsWith(s_.slotAt(3), u"her "));
  EXPECT_EQ(s_.CurrentClass, kClassOther);
}

TEST_F(PossessiveSuffix, PastParticipleClauseGivesTheSubjectPronoun) {
  s_.VerbSuffixTables[5] = u"/neet#ä/";
  struct Case {
    const char* typed;
    const char16_t* tracked;
    const char16_t* slot;
  };
  for (const Case& c : {Case{"kysyneensä", u"her", u"that she had asked"},
                        Case{"kysyneensä", u"their", u"that they had asked"},
                        Case{"kysyneeni", u"its", u"that I had asked"}}) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    s_.TrackedPossessive = c.tracked;
    AnalysePossessiveSuffix(s_);
    EXPECT_EQ(s_.slotAt(3), c.slot);
    EXPECT_EQ(s_.CurrentClass, kClassOther);
  }
}

TEST_F(PossessiveSuffix, NumberedWeddingDayIsAnAnniversary) {
  Word("hääpäiväänsä", {"25"}, "05");
  s_.PreviousClass = 1;
  s_.TrackedPossessive = u"their";
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.slotAt(3), u"anniversary");
  EXPECT_EQ(s_.PendingWord, u"their");
}

TEST_F(PossessiveSuffix, WrongClassHitIsRefusedAndALaterRuleReadsTheWord) {
  // The genitive-plural rule finds the verb "kaataa" and refuses it; the
  // plural stem in -je under the suffix then reads the same stem as a plural.
  Word("kaataajemme");
  AnalysePossessiveSuffix(s_);
  EXPECT_EQ(s_.TargetIndex, 3);
  EXPECT_EQ(s_.slotAt(3), u"pour");
  EXPECT_EQ(s_.PendingWord, u"our");
  EXPECT_EQ(s_.PluralFlag, 1);
}

}  // namespace
}  // namespace kelvor
