// The vowel harmony of a derivational suffix read from the paradigm of the
// word before it.
#include "wordforms/finnish/harmonise_paradigm_endings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {
namespace {

// Words in -linen and -nen decide by the three letters before the ending
// (a front vowel wins); the paradigm the caller had stays as it was.
TEST(HarmoniseParadigmEndings, NenWordsDecideByTheLettersBeforeTheEnding) {
  struct Case {
    const char16_t* word;
    const char16_t* partitive_plural;
    const char16_t* affix;
  };
  const Case cases[] = {
      {u"tavallinen", u"sia", u"mainen"},
      {u"k\u00e4yt\u00e4nn\u00f6llinen", u"sia", u"m\u00e4inen"},
      {u"nainen", u"si\u00e4", u"mainen"},
      {u"kyp\u00e4r\u00e4inen", u"sia", u"m\u00e4inen"},
  };
  for (const Case& c : cases) {
    State s;
    s.TargetIndex = 1;
    s.setSlotAt(1, c.word);
    s.ParadigmEndings[3] = u"set";
    s.ParadigmEndings[4] = c.partitive_plural;
    std::u16string affix = u"mainen";
    HarmoniseParadigmEndings(s, 1, affix, kParadigmNoun);
    EXPECT_EQ(ToUtf8(affix), ToUtf8(c.affix)) << ToUtf8(c.word);
    EXPECT_EQ(s.ParadigmEndings[4], c.partitive_plural) << ToUtf8(c.word);
    EXPECT_EQ(s.ParadigmEndings[3], u"set");
  }
}

}  // namespace
}  // namespace kelvor
