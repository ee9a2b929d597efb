// The one dictionary lookup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor {

// Looks LookupKey up, without its last strip_count letters and with ending
// appended ("0" means none): the fixed words, the user database, then the
// dictionary block. On a hit the translation is appended as a new output
// slot, FoundFlag is 1 (FoundPosition holds where the entry was found) and
// CurrentClass, StemKey, Headword, EntryHead and EntryRecord are set;
// otherwise FoundFlag is 0 and TargetIndex is unchanged.
void LookUpWord(State& s, int strip_count = 0, std::u16string_view ending = u"");

// Whether a key that begins with stem and a blank can still be found, just
// after LookUpWord failed on stem (StemKey, so the block of stem is the one
// selected): false when no headword of that block and no record of the user
// database begins so. Every key LookUpWord tries for a longer phrase key
// (with a case ending or "-ise" cut) begins with stem and a blank, and stays
// in the block of stem's first three letters, so each of them would fail
// with the same state left behind, but for StemKey.
bool LongerKeyCanBeFound(State& s, const std::u16string& stem);

// Whether word (any case) is a word that the fixed words, the user database,
// the dictionary or a given-name list knows as it stands; the lookup leaves
// no trace. A fallback that cuts an ending off an unknown word keeps the cut
// only when this holds for what is left, so that it never puts a non-word in
// the output; otherwise the word stays as typed for the later analysis.
bool KnownWordOrName(State& s, std::u16string_view word);
// The class the lookup gives word (any case) as a word of its own, the
// lookup leaving no trace; none when it finds no entry for the word itself.
std::optional<int> OwnEntryClass(State& s, std::u16string_view word);
// Looks key (small letters) up as a word of its own, lets read see the
// state the lookup left (FoundFlag, StemKey, CurrentClass, EntryReadings,
// the slot it appended), and then puts everything back: the lookup leaves no
// trace. The probes that ask what the dictionary holds for a word share it.
void LookUpLeavingNoTrace(State& s, const std::u16string& key, const std::function<void(State&)>& read);

// Whether a key in small letters is a given name of the Finnish or English
// lists the rules choose "his" or "her" by.
bool IsListedGivenName(const State& s, std::u16string_view key);

// Whether a word as typed is written as a name: a capital and then small
// letters ("Trump", "Koiviston"; not "EU", "USA" or "I").
bool WrittenAsName(std::u16string_view typed);
// Whether a word as typed is a given name written as a name: one of the
// commonest given names that is no word of the text's language ("Kate" in
// English text), or, before a surname (before_surname), also a listed given
// name that is an everyday word ("Grace", "Toivo") or one of the his/her
// lists (not their nouns for persons: "Mother", "Queen").
bool IsTypedGivenName(const State& s, std::u16string_view typed, bool before_surname);

// The line feed before the oldest record of key in the user database
// (UserDatabaseText) that gives a translation; 0 when none does.
long FindUserRecord(State& s, std::u16string_view key);
// The user database record whose line feed is at found: key "{" digit "}"
// translation, up to the line end and cut at the first comma.
std::u16string UserRecordAt(State& s, long found);

// Reads and appends the translation of an index line with one reading
// (readings, of class wanted_class). Both arguments may be changed.
void ReadCompactEntry(State& s, std::u16string& wanted_class, std::u16string& readings);

// Reads the translation of the first reading of EntryReadings into target;
// target is left as it was when the word file has no such line.
void ReadFirstTranslation(State& s, std::u16string& target);

// The built-in surname and the Finnish verb that
// is also a surname, which the lookup copies through as names.
inline constexpr const char16_t* kBuiltInSurname = u"niinistö";
inline constexpr const char16_t* kVerbSurname = u"purra";

}  // namespace kelvor
