// The working record that the rules for hyphenated English words share, and
// the small text helpers they use. Internal to the hyphenated-word handler.
#pragma once

#include <string>

#include "core/ustr.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor::hyphenated {

inline constexpr const char* kProcedure = "TranslateHyphenatedEnglish";

struct HyphenWork {
  State& s;
  // The key as it was at entry (saved again once the look-ahead rules ran).
  std::u16string entry_key;
  // The hyphenated word the later rules put back into the key.
  std::u16string whole_key;
  // The key at the start of the part-by-part split.
  std::u16string split_key;
  // Finnish text for an English prefix ("ex-" is "entinen-").
  std::u16string finnish_prefix;
  // 1-based position of the first hyphen of the key in use, 0 when none.
  long hyphen = 0;
  // What the handler answers its caller: kHandled when a rule so reports
  // the word, kLeave when the word is complete; kGoOn otherwise.
  Finish answer = Finish::kGoOn;
};

// The text before the hyphen at position hyphen, and the text after it.
inline std::u16string PartBefore(std::u16string_view key, long hyphen) {
  return hyphen > 0 ? Left(key, hyphen - 1) : std::u16string();
}
inline std::u16string PartAfter(std::u16string_view key, long hyphen) {
  return hyphen > 0 ? Mid(key, hyphen + 1) : std::u16string();
}
// Whether text begins with a number other than 0.
inline bool LeadsWithNumber(std::u16string_view text) { return NumericValue(text) != 0; }
// The current source word as typed.
std::u16string TypedWord(const State& s);
// Whether the last lookup found the word.
bool Found(const State& s);
// Looks the key up; when the dictionary lacks it, the affix analyser tries.
void LookUpWithAnalyser(State& s);
// The word written in one new slot without a lookup.
void WriteSlot(State& s, std::u16string_view text, int word_class);
// Joins the slot just appended to the one before it and drops it.
void JoinToPrevious(State& s, std::u16string_view glue);

// The rules after the Finnish-source exit: prefixes, suffixes, the
// part-by-part split, number words and the last resort.
Finish SecondPrefixPassAndSplit(HyphenWork& w);
Finish ShortPrefixesAndTwoParts(HyphenWork& w);
Finish NumbersAndPartByPart(HyphenWork& w);
Finish LookAheadAndFallbacks(HyphenWork& w);
void LastResort(HyphenWork& w);

}  // namespace kelvor::hyphenated
