// The principal forms of a Finnish noun or verb as the callers of the
// paradigm generator build them from its endings, named for the messages
// of the speller tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "state/state.h"
#include "tests/support/finnish_speller.h"
#include "tests/support/shipped_morphology.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using NamedForms = std::vector<std::pair<const char*, std::u16string>>;

// After a noun paradigm of `noun`, with `stem` the noun less its cut: the
// table's forms and the cases built on the two stems.
inline NamedForms PrincipalNounForms(const State& s, const std::u16string& stem,
                                     const std::u16string& noun) {
  const auto e = [&](int k) { return stem + s.ParadigmEndings[static_cast<size_t>(k)]; };
  const std::u16string a(1, HarmonyVowel(noun));
  return {
      {"gen", e(1)},
      {"gen-pl", e(2)},
      {"nom-pl", e(3)},
      {"part-pl", e(4)},
      {"iness", e(5) + u"ss" + a},
      {"iness-pl", e(6) + u"ss" + a},
      {"part", e(7)},
      {"ill", e(8)},
      {"ill-pl", e(9)},
      {"adess-pl", e(6) + u"ll" + a},
  };
}

// After a verb paradigm of `verb`, with `stem` the verb less its cut: every
// person of the present in the grade it takes, the past, the conditional,
// the participles, both passives and the -ma- infinitive.
inline NamedForms PrincipalVerbForms(const State& s, const std::u16string& stem,
                                     const std::u16string& verb) {
  const auto e = [&](int k) { return stem + s.ParadigmEndings[static_cast<size_t>(k)]; };
  const std::u16string a(1, HarmonyVowel(verb));
  const auto present = [&](std::u16string_view ending) {
    return stem + PresentWithEnding(s, ending);
  };
  return {
      {"1sg", present(u"n")},
      {"2sg", present(u"t")},
      {"1pl", present(u"mme")},
      {"3sg", stem + PresentThirdSingular(s)},
      {"3pl", present(u"v" + a + u"t")},
      {"inf3", present(u"m" + a + a + u"n")},
      {"inf3-ine", present(u"m" + a + u"ss" + a)},
      {"pres-passive", stem + PresentPassive(s)},
      {"past", e(2)},
      {"past-1sg", stem + PastWithEnding(s, u"n")},
      {"past-2sg", stem + PastWithEnding(s, u"t")},
      {"past-1pl", stem + PastWithEnding(s, u"mme")},
      {"past-3pl", stem + PastWithEnding(s, u"v" + a + u"t")},
      {"past-passive-participle", e(3)},
      {"past-participle", e(4)},
      {"past-participle-pl", e(5)},
      {"past-passive", e(6)},
      {"conditional", e(7)},
  };
}

// The suites on the shipped morphology tables with the Finnish speller.
class ShippedParadigmTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    state = NewStateWithShippedMorphology().release();
    speller = new FinnishSpeller();
  }
  static void TearDownTestSuite() {
    delete state;
    delete speller;
    state = nullptr;
    speller = nullptr;
  }

  // Builds the paradigm of `word` in slot 2 (slot 1 the current one) and
  // gives the stem the endings go on.
  static std::u16string Build(int mode, const std::u16string& word) {
    State& s = *state;
    s.TargetIndex = 1;
    s.TargetTokens[1] = u"talo";
    s.TargetTokens[2] = word;
    BuildFinnishParadigm(s, mode, s.TargetTokens[2]);
    const std::u16string& w = s.TargetTokens[2];
    return Len(w) < s.CutCount ? std::u16string() : Left(w, Len(w) - s.CutCount);
  }

  inline static State* state = nullptr;
  inline static FinnishSpeller* speller = nullptr;
};

}  // namespace kelvor
