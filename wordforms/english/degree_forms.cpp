// Comparatives, superlatives and adverbs of English adjectives, for the
// Finnish degree forms and -sti adverbs the analyser reads.
#include <array>

#include "core/ustr.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

struct Irregular {
  std::u16string_view word, comparative, superlative, adverb;
};

constexpr std::array<Irregular, 9> kIrregular = {{
    {u"good", u"better", u"best", u"well"},
    {u"well", u"better", u"best", u"well"},
    {u"bad", u"worse", u"worst", u"badly"},
    {u"far", u"farther", u"farthest", u"far"},
    {u"little", u"less", u"least", u"little"},
    {u"much", u"more", u"most", u"much"},
    {u"many", u"more", u"most", u"much"},
    {u"fast", u"faster", u"fastest", u"fast"},
    {u"hard", u"harder", u"hardest", u"hard"},
}};

bool IsVowelLetter(char16_t c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; }

// Vowel groups, a final silent e not counted ("large" one, "simple" two).
int Syllables(std::u16string_view w) {
  int count = 0;
  bool in_vowel = false;
  for (size_t i = 0; i < w.size(); ++i) {
    const bool vowel = IsVowelLetter(w[i]) || (w[i] == u'y' && i > 0 && !IsVowelLetter(w[i - 1]));
    if (vowel && !in_vowel) ++count;
    in_vowel = vowel;
  }
  if (w.size() > 2 && w.back() == u'e' && !IsVowelLetter(w[w.size() - 2]) &&
      !(w[w.size() - 2] == u'l' && !IsVowelLetter(w[w.size() - 3])) && count > 1) {
    --count;
  }
  return count;
}

bool IsLowerWord(std::u16string_view w) {
  if (w.size() < 2) return false;
  for (char16_t c : w) {
    if (c < u'a' || c > u'z') return false;
  }
  return true;
}

// -er/-est on a short adjective: "bigger", "larger", "drier", "cheaper".
std::u16string WithEnding(std::u16string_view w, std::u16string_view ending) {
  std::u16string base(w);
  const size_t n = base.size();
  if (base.back() == u'e') return base + std::u16string(ending.substr(1));
  if (base.back() == u'y' && !IsVowelLetter(base[n - 2])) return base.substr(0, n - 1) + u"i" + std::u16string(ending);
  const bool single_final = !IsVowelLetter(base.back()) && base.back() != u'w' && base.back() != u'x' &&
                            base.back() != u'y' && IsVowelLetter(base[n - 2]) &&
                            (n < 3 || !IsVowelLetter(base[n - 3]));
  if (single_final && Syllables(base) == 1) base += base.back();
  return base + std::u16string(ending);
}

std::u16string Adverb(std::u16string_view w) {
  std::u16string base(w);
  const size_t n = base.size();
  if (EndsWith(base, u"ly")) return base;
  if (base == u"whole") return u"wholly";
  if (base == u"public") return u"publicly";
  if (base.back() == u'y' && !IsVowelLetter(base[n - 2])) return base.substr(0, n - 1) + u"ily";
  if (EndsWith(base, u"le") && n > 3 && !IsVowelLetter(base[n - 3])) return base.substr(0, n - 1) + u"y";
  if (EndsWith(base, u"ue")) return base.substr(0, n - 1) + u"ly";
  if (EndsWith(base, u"ll")) return base + u"y";
  if (EndsWith(base, u"ic")) return base + u"ally";
  return base + u"ly";
}

}  // namespace

std::u16string EnglishDegreeForm(std::u16string_view adjective, Degree degree) {
  const std::u16string word(adjective);
  for (const Irregular& irregular : kIrregular) {
    if (irregular.word != word) continue;
    switch (degree) {
      case Degree::kComparative:
        return std::u16string(irregular.comparative);
      case Degree::kSuperlative:
        return std::u16string(irregular.superlative);
      case Degree::kAdverb:
        return std::u16string(irregular.adverb);
    }
  }
  const bool one_word = IsLowerWord(word);
  if (degree == Degree::kAdverb) return one_word ? Adverb(word) : word;
  const int syllables = one_word ? Syllables(word) : 0;
  const bool short_word =
      syllables == 1 || (syllables == 2 && (EndsWith(word, u"y") || EndsWith(word, u"ow") ||
                                            (EndsWith(word, u"le") && !EndsWith(word, u"ble"))));
  const bool comparative = degree == Degree::kComparative;
  if (short_word && !EndsWith(word, u"ed") && !EndsWith(word, u"ing")) {
    return WithEnding(word, comparative ? u"er" : u"est");
  }
  return (comparative ? u"more " : u"most ") + word;
}

}  // namespace kelvor
