// Nouns the plural builder leaves without an ending although no table lists
// them, and the counted ones among their shapes.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "wordforms/english/word_form_text.h"

namespace kelvor {
namespace {

TEST(TakesNoPluralEnding, GerundsAbstractsParticiplesAndFunctionWords) {
  for (const char* word : {"tightening", "marketing", "organizing", "newness", "thinness",
                           "mannerism", "disabled", "many", "who", "and", "you", "may", "flying",
                           "voting"}) {
    EXPECT_TRUE(wordforms::TakesNoPluralEnding(FromUtf8(word))) << word;
  }
  for (const char* word : {"building", "meeting", "meaning", "evening", "business", "witness",
                           "king", "thing", "string", "spring", "siding", "speed", "hundred", "house",
                           "city", "bed"}) {
    EXPECT_FALSE(wordforms::TakesNoPluralEnding(FromUtf8(word))) << word;
  }
}

}  // namespace
}  // namespace kelvor
