// Shared steps of the hyphenated-word handler: lookups that report through
// FoundFlag, slot bookkeeping and the preposition tests.
#pragma once

#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor::hyphenated {

inline constexpr const char* kProc = "TranslateHyphenatedFinnish";

// LookUpWord on LookupKey; true when found.
bool LookUp(State& s, int cut = 0, std::u16string ending = u"");
// AnalyseWordForm on LookupKey (FoundFlag cleared first); true when found.
bool Analyse(State& s);
// The lookup, and the analyser only when the lookup failed.
bool LookUpElseAnalyse(State& s);
// The word is done: text as a new slot of word_class, FoundFlag 1.
void NewSlot(State& s, std::u16string_view text, int word_class);
// Looks key up, else analyses it; when neither finds it, takes back the
// slot in front (the first part's) and clears FoundFlag.
bool SecondPartOrGiveBack(State& s, std::u16string key);
// Takes back the slot the last successful lookup appended.
void GiveSlotBack(State& s);
// Joins the last two slots into the earlier one with sep between them.
void JoinIntoSeparatorSlot(State& s, std::u16string_view sep);
// The slot holds more than one word and its first word is a case preposition
// (an empty first word, as in a slot starting with a blank, is none).
bool PassesPrepositionTest(const State& s);

// The number-prefix rules ("18-vuotias", "1990-luvulla", "4-tien"); base is
// 300 for the first pass (its rules 303 to 312) and 60100 for the second,
// which differs in the rows it tries and numbers each rule k as place k of
// its own rule (60103 to 60112); step_base numbers the steps after a decade
// (31000 and 60120). True when the word is done.
bool NumberPrefixRules(State& s, const std::u16string& whole_key, int base, int step_base);

// The last attempts, after the second number pass: capitals kept, endings of
// the whole key, first part and rest, fixed compounds and ranges, the
// compound-prefix table and the part-by-part translation.
bool FallbackRules(State& s, const std::u16string& whole_key);

// The English text of a first part of the compound-prefix table ("pohjois"
// north, "ay" Trade Union ...); "" for a part not in the table.
std::u16string CompoundPrefixEnglish(std::u16string_view first_part);

}  // namespace kelvor::hyphenated
