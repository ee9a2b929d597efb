#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/codes.h"
#include "tests/finnish/stems_fixture.h"

namespace kelvor {
namespace {

using DerivedForm = testing::StemsTest;

struct Found {
  const char* typed;
  const char* slot;
  const char* pending;
  int word_class;
  int plural;
  int genitive;
};

// Words found after the one output word "he".
TEST_F(DerivedForm, FormsAndWhatTheyAddInEnglish) {
  const Found cases[] = {
      // The comparative in the dictionary: no "more", plural.
      {"isommat", "bigger", "", 5, 1, 0},
      {"isompi", "big", "more", 5, 0, 0},
      {"isommaksi", "big", "to be more", 5, 0, 0},
      // The superlative in -immat: the superlative, plural, no "more".
      {"isoimmat", "biggest", "", 5, 1, 0},
      // -va participles as modifiers and their illative.
      {"laulava", "singing", "", 5, 0, 0},
      {"laulavaan", "singing", "to", 5, 0, 0},
      {"laulavien", "singing", "", 5, 0, 1},
      // Caritives.
      {"rahattomat", "penniless", "", 5, 0, 0},
      {"rahattoman", "penniless", "", 5, 0, 1},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    AnalyseDerivedForm(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.genitiveAt(3), c.genitive);
  }
}

TEST_F(DerivedForm, ComparativeFoundOnlyThroughTheNounTableGetsMore) {
  // "taloimmat" has no comparative in the dictionary and is no degree of an
  // adjective; the noun table takes "taloi" back to "talo".
  s_.NounSuffixTables[5] = u"/oi#o/";
  Word("taloimmat");
  AnalyseDerivedForm(s_);
  EXPECT_EQ(s_.slotAt(3), u"more house");
  EXPECT_EQ(s_.PluralFlag, 0);
}

TEST_F(DerivedForm, ParticipleAfterOnBecomesMust) {
  s_.VerbSuffixTables[6] = u"/ttiin#a/";
  // "minun on sanottava": the determiner before the auxiliary becomes the
  // subject.
  Word("sanottava", {"my", "is"}, "9895");
  s_.setTokenAt(3, u"on");
  AnalyseDerivedForm(s_);
  EXPECT_EQ(testing::LiveWords(s_), "i|must|say");
  EXPECT_EQ(s_.PendingWord, u"");

  Word("sanottava", {"he", "would be"}, "2995");
  s_.setTokenAt(3, u"olisi");
  AnalyseDerivedForm(s_);
  EXPECT_EQ(testing::LiveWords(s_), "he|should be|say");
  EXPECT_EQ(s_.VerbForm, 2);
}

TEST_F(DerivedForm, IllativeOfANonVerbIsUndoneAndLeftToLaterRules) {
  // "kalvaan" is no participle: the hit "kala" is refused without a trace.
  Word("kalvaan");
  AnalyseDerivedForm(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.CurrentClass, 0);
}

}  // namespace
}  // namespace kelvor
