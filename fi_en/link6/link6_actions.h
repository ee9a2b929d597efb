// Small tests and joins that the rules of link 6 share.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The text begins with a digit (the empty text does not).
inline bool StartsWithDigit(std::u16string_view t) { return !t.empty() && IsDigit(t.front()); }

// The first word of a slot of several words is an English case preposition
// ("in the garden"); a slot of one word has none.
inline bool OpensWithCasePreposition(const State& s, std::u16string_view slot) {
  return HasBlank(slot) && IsCasePreposition(s, FirstWord(slot));
}

// The slot of the first negation code and of the first auxiliary code, 0
// when there is none.
inline int AuxiliarySlot(const State& s) { return FirstCodeSlot(s, u"95"); }

// "'s" after a singular owner, "'" after a plural one.
inline std::u16string_view PossessiveEnding(const State& s) {
  return s.PreviousPluralFlag > 0 ? std::u16string_view(u"'") : std::u16string_view(u"'s");
}

}  // namespace kelvor::fien
