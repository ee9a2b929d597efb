// Small helpers shared by the English lookup helpers.
//
// The lookup helpers run inside rule tests too (a rule that tries a lookup in
// its test), so they read tokens and cut words without reporting an
// out-of-range read: what does not exist is simply "".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor {

// Source token i of the current sentence, "" when there is none; read in
// place, valid until the token is next written.
const std::u16string& SourceWordAt(const State& s, int i);
// Output slot i, "" when there is none; read in place, valid until the
// slot is next written.
const std::u16string& TargetSlotAt(const State& s, int i);
// Whether source token i exists in the current sentence.
bool HasSourceWord(const State& s, int i);
// word without its last n letters, then ending; "" when the cut would take
// the whole word or more.
std::u16string WithoutLast(std::u16string_view word, long n, std::u16string_view ending = u"");
// The stem of an -ing form ends in consonant, vowel, consonant ("not" of
// "noting", "hop" of "hoping"): it most often lost a silent "e", so the stem
// with "e" is tried before the bare stem. A final "w", "x" or "y" does not
// count ("showing" is "show").
bool EndsConsonantVowelConsonant(std::u16string_view stem);
// The stem of an -ing form ends in a doubled consonant ("putt" of "putting"):
// it most often doubled it for the ending, so the stem without the doubled
// letter ("put") is tried before the stem as it stands ("roll" is still
// found when "rol" is no word).
bool EndsInDoubledConsonant(std::u16string_view stem);
// The word exactly as typed is "a", "an" or "the".
bool IsArticle(std::u16string_view typed);
// The line of the target word file that the first offset of the first
// reading of readings names (the offset runs to the first "," or ":").
std::optional<std::u16string> FirstReadingTranslation(const State& s, std::u16string_view readings);

}  // namespace kelvor
