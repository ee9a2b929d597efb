#include "wordforms/finnish/degree_forms.h"

#include "core/ustr.h"
#include "state/codes.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {
std::u16string WithoutLast(const std::u16string& word, long n) { return Left(word, Len(word) - n); }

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

// A stem of two syllables in a short -a or -ä, which turns it into -e before
// the comparative ending ("vanha": "vanhempi"); a long vowel stays ("vapaa":
// "vapaampi", "hitaasti": "hitaammin").
bool ShortAOfTwoSyllables(const std::u16string& stem) {
  const long n = Len(stem);
  return n >= 2 && (stem[n - 1] == u'a' || stem[n - 1] == u'\u00e4') && stem[n - 2] != stem[n - 1] &&
         Syllables(stem) == 2;
}

// Adjectives whose comparative or superlative is not built from the
// genitive stem: "pitkä" gives "pidempi" and "pisin", not "pitkempi".
struct IrregularDegree {
  std::u16string_view adjective;
  std::u16string_view comparative;
  std::u16string_view superlative;
};
constexpr IrregularDegree kIrregularDegrees[] = {
    {u"pitkä", u"pidempi", u"pisin"},
    {u"hyvä", u"parempi", u"paras"},
    {u"uusi", u"uudempi", u"uusin"},
    {u"lämmin", u"lämpimämpi", u"lämpimin"},
    {u"usein", u"useammin", u"useimmin"},
};

const IrregularDegree* Irregular(std::u16string_view adjective) {
  for (const IrregularDegree& row : kIrregularDegrees)
    if (row.adjective == adjective) return &row;
  return nullptr;
}

}  // namespace

// The Finnish comparative of an adjective: its genitive stem and "mpi"
// ("vanha": "vanhempi", "nopea": "nopeampi", "iso": "isompi"); a word of
// two syllables in -a or -ä turns it into -e. A phrase stays as it is.
std::u16string FinnishComparative(State& s, const std::u16string& adjective) {
  if (adjective.empty() || Contains(adjective, u" ")) return adjective;
  if (const IrregularDegree* row = Irregular(adjective)) return std::u16string(row->comparative);
  // An adverb in -sti takes "mmin" on its adjective stem: "nopeasti",
  // "nopeammin"; "selvästi", "selvemmin".
  if (EndsWith(adjective, u"sti") && Len(adjective) > 4) {
    std::u16string stem = WithoutLast(adjective, 3);
    if (ShortAOfTwoSyllables(stem)) stem = WithoutLast(stem, 1) + u"e";
    return stem + u"mmin";
  }
  std::u16string stem = GeneratedGenitive(s, adjective);
  if (!EndsWith(stem, u"n") || Len(stem) < 3) stem = adjective + u"n";
  stem = WithoutLast(stem, 1);
  if (ShortAOfTwoSyllables(stem)) stem = WithoutLast(stem, 1) + u"e";
  return stem + u"mpi";
}

// The Finnish superlative: the comparative stem without "mpi" and a final
// a, ä or e, and "in" ("vanhempi": "vanhin", "isompi": "isoin"). A stem in a
// long vowel keeps one vowel of it, and "ii" becomes "e" ("rikkaampi":
// "rikkain", "kauniimpi": "kaunein", "kalliimpi": "kallein"). An adverb in
// -sti keeps its ending: it has no superlative here.
std::u16string FinnishSuperlative(State& s, const std::u16string& adjective) {
  if (adjective.empty() || Contains(adjective, u" ") || EndsWith(adjective, u"sti"))
    return adjective;
  if (const IrregularDegree* row = Irregular(adjective)) return std::u16string(row->superlative);
  std::u16string stem = WithoutLast(FinnishComparative(s, adjective), 3);
  const long n = Len(stem);
  if (n >= 3 && stem[n - 1] == stem[n - 2] &&
      Contains(u"aeiouy\u00e4\u00f6", std::u16string(1, stem[n - 1]))) {
    stem = stem[n - 1] == u'i' ? WithoutLast(stem, 2) + u"e" : WithoutLast(stem, 1);
  } else if (EndsWith(stem, u"a") || EndsWith(stem, u"\u00e4") || EndsWith(stem, u"e")) {
    stem = WithoutLast(stem, 1);
  }
  return stem + u"in";
}

bool IsSuperlativeModifier(const State& s) {
  const LowerCased typed(s.TypedWord);
  // "best" and "worst" stand in the dictionary as the words they are, of
  // whatever class the reading gives.
  if (InWordList(u" best worst ", typed)) return true;
  return s.CurrentClass == kClassModifier &&
         (EndsWith(typed, u"est") || LowerIs(s.token(-2), u"most"));
}

bool FinnishSuperlativeParadigm(State& s, const std::u16string& superlative) {
  // The endings after the cut, in the noun paradigm's order: genitive,
  // plural genitive, nominative plural, plural partitive, singular and
  // plural stems of the local cases, partitive, illative, plural illative,
  // and the strong singular stem.
  static constexpr std::u16string_view kIn[] = {u"imman", u"impien", u"immat", u"impia",
                                                u"imma",  u"immi",   u"inta",  u"impaan",
                                                u"impiin", u"impa"};
  static constexpr std::u16string_view kParas[] = {u"haan", u"haiden", u"haat", u"haita",
                                                   u"haa",  u"hai",    u"asta", u"haaseen",
                                                   u"haisiin", u"haa"};
  const bool paras = EndsWith(superlative, u"paras");
  if (!paras && !(EndsWith(superlative, u"in") && Len(superlative) > 3)) return false;
  const bool front = HarmonyVowel(superlative) != u'a';
  const auto& endings = paras ? kParas : kIn;
  for (size_t k = 0; k < 10; ++k) {
    std::u16string ending(endings[k]);
    if (front) ending = ReplaceAll(ending, u"a", u"\u00e4");
    s.ParadigmEndings[k + 1] = ending;
  }
  s.CutCount = 2;
  return true;
}

}  // namespace kelvor
