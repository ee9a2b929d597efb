// What the construction helpers share: a Finnish form built in an output
// slot through the paradigm generator, the first-word split of a verb slot,
// and the capital a typed word passes on to its slot.
#pragma once

#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor::enfi {

// Cuts slot `slot` to its first word and gives back the rest.
std::u16string KeepFirstWord(State& s, int slot);

// Runs the paradigm generator in `mode` on output slot `slot` itself, so that
// a word the generator normalises stays normalised in that slot. Nothing
// happens for a slot that does not exist (false).
bool ParadigmOfSlot(State& s, int mode, int slot);
// Ending k of the last generator call ("" outside 0..10).
const std::u16string& EndingOf(const State& s, int k);
// The slot's text without its last CutCount letters (the whole text when it
// is shorter).
std::u16string SlotStem(const State& s, int slot);
// The slot is shorter than the letters the last generator call's endings
// replace: a number in digits ("2"), whose endings are the number itself.
// Such a slot keeps its text; an ending joined to it would write it twice.
bool SlotKeepsItsText(const State& s, int slot);
// The paradigm of `mode` runs on the slot, which becomes its stem + ending k
// + `after`.
void SetSlotForm(State& s, int mode, int slot, int k, std::u16string_view after = {});

// "a" or "ä": the vowel an ending takes after `word`.
std::u16string HarmonyA(std::u16string_view word);
// The ending as `word` takes it: its back vowels a, o, u turned into ä, ö,
// y after a front-vowel word ("ko" or "kö", "vat" or "vät").
std::u16string Harmonised(std::u16string_view ending, std::u16string_view word);

// "on" for an English "has" or "have", "oli" for "had".
inline std::u16string_view OnOrOli(std::u16string_view auxiliary) {
  return auxiliary == u"had" ? u"oli" : u"on";
}

// When TypedWord begins with a capital, so does the current slot.
void CapitaliseLikeTyped(State& s);
// The slots exchange their texts.
void SwapSlots(State& s, int a, int b);
// CodeString without its last n characters, then `codes`.
void ReplaceLastCodes(State& s, int n, std::u16string_view codes);

}  // namespace kelvor::enfi
