// Tests and actions shared by the later rule groups of the first
// English-to-Finnish stage, beside those of stage3_rules.h.
//
// Every group starts with CodeString one code short of the current slot (its
// length is TargetIndex - 1). A rule that finishes the word either appends
// the word's code, folds the word into an earlier slot that keeps its code,
// or moves TargetIndex so that the codes again match the slots.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor::enfi {

// Begins with a capital in the stage's sense: the first character is
// unchanged by upper-casing, so a digit, a sign or an empty text counts too.
inline bool CapitalOrSign(std::u16string_view text) {
  return text.empty() || BeginsWithCapital(text);
}

// Runs the paradigm generator on a copy of word and gives the stem the
// endings are added to (the word as the generator left it, less its last
// CutCount letters); the endings stay in ParadigmEndings.
std::u16string ParadigmStem(State& s, int mode, std::u16string_view word);

// The last paradigm built was of a verb whose past passive participle ends
// in "u": its endings take back vowels ("massa", "ava", "ko").
inline bool BackVowelVerb(const State& s) { return LastChar(EndingOf(s, 3)) == u"u"; }

// A subject and "olla" in one slot ("hän on", "olemme", "hänellä oli"),
// negated ("hän ei ole", "hänellä ei ollut"); "" for any other slot. The
// capital of the slot is kept.
std::u16string NegatedSubjectOlla(std::u16string_view slot);

// The -massa/-mässä form of the verb in slot T (present stem + "massa"),
// the rest of the slot kept behind it.
std::u16string MassaForm(State& s);

// Codes and marks written relative to the current slot (slot T + k).
inline void MarkAtSlot(State& s, int k, std::u16string_view marks) {
  SetMarkAt(s, s.TargetIndex + k, marks);
}

// An English preposition split off in front of the word's translation: the
// translation moves two slots on behind a blank separator as `moved`, its
// old slot takes the preposition, and the two slots are coded "90" and "01".
void SplitOffPreposition(State& s, std::u16string_view preposition, std::u16string_view moved);

}  // namespace kelvor::enfi
