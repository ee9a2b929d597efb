// The Finnish comparative and superlative built for English -er and -est
// forms, on the shipped morphology tables.
#include "wordforms/finnish/degree_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/encoding.h"
#include "state/state.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

TEST(DegreeForms, ComparativeAndSuperlativeOfAdjectives) {
  const std::unique_ptr<State> state = NewStateWithShippedMorphology();
  State& s = *state;
  struct Case {
    const char* adjective;
    const char* comparative;
    const char* superlative;
  };
  const Case cases[] = {
      // The genitive stem; two syllables in -a/-ä turn it into -e.
      {"vanha", "vanhempi", "vanhin"},
      {"iso", "isompi", "isoin"},
      {"nopea", "nopeampi", "nopein"},
      {"kylmä", "kylmempi", "kylmin"},
      {"pieni", "pienempi", "pienin"},
      {"helppo", "helpompi", "helpoin"},
      {"lyhyt", "lyhyempi", "lyhyin"},
      {"onnellinen", "onnellisempi", "onnellisin"},
      // A long vowel before the ending: one of it stays, "ii" becomes "e".
      {"kaunis", "kauniimpi", "kaunein"},
      {"kallis", "kalliimpi", "kallein"},
      {"rikas", "rikkaampi", "rikkain"},
      {"vapaa", "vapaampi", "vapain"},
      {"väsynyt", "väsyneempi", "väsynein"},
      // An adverb in -sti: "mmin", and no superlative.
      {"nopeasti", "nopeammin", "nopeasti"},
      {"hitaasti", "hitaammin", "hitaasti"},
      {"selvästi", "selvemmin", "selvästi"},
      // Irregular degrees.
      {"pitkä", "pidempi", "pisin"},
      {"hyvä", "parempi", "paras"},
      {"uusi", "uudempi", "uusin"},
      {"lämmin", "lämpimämpi", "lämpimin"},
      {"usein", "useammin", "useimmin"},
      // A phrase and an empty word are left alone.
      {"hyvin iso", "hyvin iso", "hyvin iso"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const std::u16string adjective = FromUtf8(c.adjective);
    EXPECT_EQ(ToUtf8(FinnishComparative(s, adjective)), c.comparative) << c.adjective;
    EXPECT_EQ(ToUtf8(FinnishSuperlative(s, adjective)), c.superlative) << c.adjective;
  }
}

TEST(DegreeForms, SuperlativeParadigm) {
  const std::unique_ptr<State> state = NewStateWithShippedMorphology();
  State& s = *state;
  struct Case {
    const char* superlative;
    bool made;
    const char* genitive;  // stem + ending 1
    const char* local;     // stem + ending 5 (the inessive's stem)
    const char* illative;  // stem + ending 8
  };
  const Case cases[] = {
      {"vanhin", true, "vanhimman", "vanhimma", "vanhimpaan"},
      {"tärkein", true, "tärkeimmän", "tärkeimmä", "tärkeimpään"},
      {"pisin", true, "pisimmän", "pisimmä", "pisimpään"},
      {"paras", true, "parhaan", "parhaa", "parhaaseen"},
      {"talo", false, "", "", ""},
  };
  for (const Case& c : cases) {
    const std::u16string word = FromUtf8(c.superlative);
    ASSERT_EQ(FinnishSuperlativeParadigm(s, word), c.made) << c.superlative;
    if (!c.made) continue;
    const std::u16string stem = word.substr(0, word.size() - static_cast<size_t>(s.CutCount));
    EXPECT_EQ(ToUtf8(stem + s.ParadigmEndings[1]), c.genitive) << c.superlative;
    EXPECT_EQ(ToUtf8(stem + s.ParadigmEndings[5]), c.local) << c.superlative;
    EXPECT_EQ(ToUtf8(stem + s.ParadigmEndings[8]), c.illative) << c.superlative;
  }
}

}  // namespace
}  // namespace kelvor
