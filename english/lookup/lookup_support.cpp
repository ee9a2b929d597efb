#include "english/lookup/lookup_support.h"

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/files.h"

namespace kelvor {

bool IsGivingVerbForm(std::u16string_view word) {
  static constexpr char16_t kGivingVerbForms[] =
      u" give gives gave given giving send sends sent sending tell tells told telling show shows"
      u" showed shown showing bring brings brought bringing buy buys bought buying write writes"
      u" wrote written writing lend lends lent lending teach teaches taught teaching offer offers"
      u" offered offering ";
  return InWordList(kGivingVerbForms, word);
}

bool VerbBaseEndsInIng(std::u16string_view word) {
  return InWordList(u" bring sing ring sting swing cling fling wring spring string ", word);
}

PossessorStem IrregularPluralPossessor(std::u16string_view key) {
  if (EndsWith(key, u"children's")) return {5, u""};
  if (key == u"men's" || EndsWith(key, u"women's") || EndsWith(key, u"smen's")) return {4, u"an"};
  return {};
}

bool HasSourceWord(const State& s, int i) {
  return i >= 1 && i <= s.SourceTokenCount && i < static_cast<int>(s.SourceTokens.size());
}

namespace {
const std::u16string kNoText;
}  // namespace

const std::u16string& SourceWordAt(const State& s, int i) {
  return HasSourceWord(s, i) ? s.SourceTokens[static_cast<size_t>(i)] : kNoText;
}

const std::u16string& TargetSlotAt(const State& s, int i) {
  return i >= 1 && i < static_cast<int>(s.TargetTokens.size())
             ? s.TargetTokens[static_cast<size_t>(i)]
             : kNoText;
}

std::u16string WithoutLast(std::u16string_view word, long n, std::u16string_view ending) {
  const long keep = static_cast<long>(word.size()) - n;
  if (n < 0 || keep < 1) return std::u16string();
  std::u16string out;
  out.reserve(static_cast<size_t>(keep) + ending.size());
  out.append(word.substr(0, static_cast<size_t>(keep))).append(ending);
  return out;
}

bool EndsInDoubledConsonant(std::u16string_view stem) {
  if (stem.size() < 3) return false;
  const char16_t last = stem[stem.size() - 1];
  return last == stem[stem.size() - 2] && last >= u'a' && last <= u'z' &&
         std::u16string_view(u"aeiouy").find(last) == std::u16string_view::npos;
}

bool EndsConsonantVowelConsonant(std::u16string_view stem) {
  if (stem.size() < 3) return false;
  const auto letter = [](char16_t c) { return c >= u'a' && c <= u'z'; };
  const auto vowel = [](char16_t c) {
    return std::u16string_view(u"aeiou").find(c) != std::u16string_view::npos;
  };
  const char16_t first = stem[stem.size() - 3];
  const char16_t middle = stem[stem.size() - 2];
  const char16_t last = stem[stem.size() - 1];
  return letter(first) && !vowel(first) && vowel(middle) && letter(last) && !vowel(last) &&
         std::u16string_view(u"wxy").find(last) == std::u16string_view::npos;
}

bool IsArticle(std::u16string_view typed) {
  return typed == u"a" || typed == u"an" || typed == u"the";
}

std::optional<std::u16string> FirstReadingTranslation(const State& s,
                                                      std::u16string_view readings) {
  size_t cut = readings.find_first_of(u",:");
  if (cut == std::u16string_view::npos) cut = readings.size();
  const auto offset = ParseHexOffset(readings.substr(0, cut));
  if (!offset) return std::nullopt;
  return ReadWordFileLine(s, *offset);
}

}  // namespace kelvor
