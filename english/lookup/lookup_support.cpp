#include "english/lookup/lookup_support.h"

#include "core/ustr.h"
#include "lexicon/files.h"

namespace kelvor {

bool HasSourceWord(const State& s, int i) {
  return i >= 1 && i <= s.SourceTokenCount && i < static_cast<int>(s.SourceTokens.size());
}

std::u16string SourceWordAt(const State& s, int i) {
  return HasSourceWord(s, i) ? s.SourceTokens[static_cast<size_t>(i)] : std::u16string();
}

std::u16string TargetSlotAt(const State& s, int i) {
  return i >= 1 && i < static_cast<int>(s.TargetTokens.size())
             ? s.TargetTokens[static_cast<size_t>(i)]
             : std::u16string();
}

std::u16string WithoutLast(std::u16string_view word, long n, std::u16string_view ending) {
  const long keep = static_cast<long>(word.size()) - n;
  if (n < 0 || keep < 1) return std::u16string();
  return std::u16string(word.substr(0, static_cast<size_t>(keep))) + std::u16string(ending);
}

bool IsArticle(std::u16string_view typed) {
  return !typed.empty() && InWordList(u" a an the ", typed);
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
