#include "core/ustr.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "english/lookup/lookup_support.h"
#include "state/rule.h"
#include "state/trial.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using english_analysis::LookUp;
using english_analysis::LookUpVerb;

namespace {
constexpr const char* kComparativeProc = "AnalyseComparative";
constexpr const char* kIngProc = "AnalyseIngForm";

// Whether two vowels make one syllable: a long vowel or a diphthong.
bool OneSyllable(char16_t first, char16_t second) {
  if (first == second) return true;
  static constexpr std::u16string_view kPairs[] = {
      u"ai", u"ei", u"oi", u"ui", u"yi", u"\u00e4i", u"\u00f6i", u"au", u"eu", u"iu", u"ou",
      u"ey", u"iy", u"\u00e4y", u"\u00f6y", u"ie", u"uo", u"y\u00f6"};
  for (std::u16string_view pair : kPairs) {
    if (pair[0] == first && pair[1] == second) return true;
  }
  return false;
}

int Syllables(std::u16string_view word) {
  constexpr std::u16string_view kVowels = u"aeiouy\u00e4\u00f6";
  int count = 0;
  char16_t previous = 0;
  for (char16_t ch : word) {
    const char16_t c = LowerChar(ch);
    const bool vowel = kVowels.find(c) != std::u16string_view::npos;
    if (vowel && !(previous != 0 && OneSyllable(previous, c))) ++count;
    previous = vowel ? c : 0;
  }
  return count;
}

// The Finnish comparative of an adjective: its genitive stem and "mpi"
// ("vanha": "vanhempi", "nopea": "nopeampi", "iso": "isompi"); a word of
// two syllables in -a or -ä turns it into -e. A phrase stays as it is.
std::u16string FinnishComparative(State& s, const std::u16string& adjective) {
  if (adjective.empty() || Contains(adjective, u" ")) return adjective;
  std::u16string stem = GeneratedGenitive(s, adjective);
  if (!EndsWith(stem, u"n") || Len(stem) < 3) stem = adjective + u"n";
  stem = WithoutLast(stem, 1);
  if ((EndsWith(stem, u"a") || EndsWith(stem, u"\u00e4")) && Syllables(stem) == 2)
    stem = WithoutLast(stem, 1) + u"e";
  return stem + u"mpi";
}
}  // namespace

void AnalyseComparative(State& s) {
  const std::u16string key = s.LookupKey;
  // -er: larger, taller, happier; only an adjective is kept ("tower" is no
  // comparative of "tow").
  if (Rule(s, kComparativeProc, 1, [&] { return EndsWith(key, u"er"); })) {
    Trial trial(s);
    const bool found = LookUp(s, 1) || LookUp(s, 2) || LookUp(s, 3, u"y");
    if (found && s.CurrentClass != kClassModifier) trial.Undo();
    // A doubled consonant before the ending is cut as well: "bigger",
    // "hotter" were left in English.
    if (Rule(s, kComparativeProc, 90001, [&] {
          return s.FoundFlag == 0 && EndsInDoubledConsonant(WithoutLast(key, 2));
        })) {
      english_analysis::LookUpKeeping(s, 3, u"",
                                      [&] { return s.CurrentClass == kClassModifier; });
    }
    // The adjective takes the Finnish comparative ending: "older" gave the
    // plain "vanha".
    if (Rule(s, kComparativeProc, 90002, [&] { return s.FoundFlag > 0; }))
      SetCur(s, FinnishComparative(s, Cur(s)));
    if (s.FoundFlag > 0) return;
  }
  // -est: largest, tallest, biggest, happiest.
  if (Rule(s, kComparativeProc, 2, [&] { return EndsWith(key, u"est"); })) {
    (void)(LookUp(s, 2) || LookUp(s, 3) || LookUp(s, 4) || LookUp(s, 4, u"y"));
    return;
  }
  if (Rule(s, kComparativeProc, 3, [&] { return EndsWith(key, u"ly"); })) {
    if (LookUp(s, 2)) return;
  }
  if (Rule(s, kComparativeProc, 4, [&] { return EndsWith(key, u"cally"); })) LookUp(s, 4);
}

void AnalyseIngForm(State& s) {
  if (!Rule(s, kIngProc, 1, [&] { return EndsWith(s.LookupKey, u"ing"); })) return;
  s.IngFormFlag = 1;
  // making: make; going: go; running: run; putting: put before putt.
  if (EndsInDoubledConsonant(WithoutLast(s.LookupKey, 3))) {
    (void)(LookUpVerb(s, 3, u"e") || LookUpVerb(s, 4) || LookUpVerb(s, 3));
  } else {
    (void)(LookUpVerb(s, 3, u"e") || LookUpVerb(s, 3) || LookUpVerb(s, 4));
  }
  if (s.FoundFlag == 0) s.IngFormFlag = 0;
}

}  // namespace kelvor
