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
      // Irregular degrees.
      {"pitkä", "pidempi", "pisin"},
      {"hyvä", "parempi", "paras"},
      {"uusi", "uudempi", "uusin"},
      {"lämmin", "lämpimämpi", "lämpimin"},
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

}  // namespace
}  // namespace kelvor
