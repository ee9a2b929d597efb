#include "lexicon/compound_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

class CompoundLastPart : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char16_t* word : {u"viini", u"kahvi", u"kilo", u"metri", u"sokeri", u"eri",
                                 u"hattu", u"kivi", u"lehti", u"kala", u"sieni", u"setti",
                                 u"liemi", u"prosentti", u"sentti", u"koru", u"korsetti"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "puna" is no headword of its own, but the first part of five others.
    for (const char16_t* word : {u"punahattu", u"punakivi", u"punalehti", u"punakala",
                                 u"punasieni"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "pro" begins as many, but is too short to count so.
    for (const char16_t* word : {u"prokala", u"prokivi", u"prolehti", u"prohattu", u"prosieni",
                                 u"proliemi"})
      fx.AddFinnish(word, {{u"x", 1}});
    // "keitin" is a Finnish translation of an English word, no headword.
    fx.AddEnglish(u"boiler", {{u"keitin", 1}});
    fx.AddEnglish(u"set", {{u"setin", 1}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
  }
  std::string LastPart(const std::u16string& word) {
    return ToUtf8(FinnishCompoundLastPart(s, word));
  }
  LexiconFixture fx;
  State s;
};

TEST_F(CompoundLastPart, SplitsWhereBothPartsAreKnown) {
  const struct {
    const char16_t* word;
    const char* last_part;
  } cases[] = {
      {u"kilometri", "metri"},
      {u"kahviviini", "viini"},
      // A first part in the genitive, and a rest the word file knows.
      {u"kahvinkeitin", "keitin"},
      // A first part that only begins other compounds.
      {u"punaviini", "viini"},
      // No compound: a headword's end that is a word ("sok" + "eri").
      {u"sokeri", ""},
      // A short first part that begins many words is not read as one.
      {u"prosentti", ""},
      // Nor a short word of the word file after a known first part.
      {u"korusetin", ""},
      {u"korsetti", ""},
      {u"viini", ""},
      {u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    EXPECT_EQ(LastPart(c.word), c.last_part);
  }
}

TEST_F(CompoundLastPart, WordFileCountsOnlyForFinnishTarget) {
  // With English as the target the open word file is English.
  s.DirectionCode = u"KELVOR_SE";
  fx.StartRun(s);
  EXPECT_EQ(LastPart(u"kahvinkeitin"), "");
  EXPECT_EQ(LastPart(u"kilometri"), "metri");
}

}  // namespace
}  // namespace kelvor
