#include "fi_en/helpers/name_case.h"

#include <algorithm>

namespace kelvor::fien {

bool CopiedNameFromSource(const State& s, std::u16string_view t) {
  const long blank = FirstBlank(t);
  const std::u16string word = blank > 0 ? Left(t, blank - 1) : std::u16string(t);
  if (Len(word) < 2 || BeginsWithCapital(Mid(word, 2, 1)) || NotUpperStart(word)) return false;
  const std::u16string lower = Lower(word);
  // A -nen name inflects on -s- ("Koivunen": "Koivusen", "Koivusta").
  const std::u16string nen_stem =
      Len(lower) > 4 && EndsWith(lower, u"nen") ? Left(lower, Len(lower) - 3) + u"s" : std::u16string();
  const int last = std::min(s.SourceTokenCount, static_cast<int>(s.SourceTokens.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const std::u16string& token = s.SourceTokens[static_cast<size_t>(i)];
    if (NotUpperStart(token)) continue;
    if (LowerIs(Left(token, Len(word)), lower)) return true;
    if (!nen_stem.empty() && LowerIs(Left(token, Len(nen_stem)), nen_stem)) return true;
  }
  return false;
}

}  // namespace kelvor::fien
