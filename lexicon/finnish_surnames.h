// Whether a Finnish word reads as a surname, and the surname it is a case of.
#pragma once

#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor {

// The listed Finnish surname (data/fi-surname-forms.txt) that a word, in any
// letters, is a case form of, written as the name is written ("Rannan":
// Ranta, "Mäen": Mäki, "Kankaan": Kangas, "VIRTASEN": Virtanen); empty when
// it is a form of none. The partitive of a -nen surname is also a place's or
// a given name's elative ("Salosta": Salo, "Turusta": Turku, "Heinosta":
// Heino), so it counts only with partitive_too.
std::u16string FinnishSurnameBaseForm(std::u16string_view typed, bool partitive_too = false);

// Whether a word, in any letters, is a case form of the listed surname name
// (any letters), the partitive of a -nen surname only with partitive_too.
bool IsCaseOfFinnishSurname(std::u16string_view typed, std::u16string_view name, bool partitive_too = false);

// Whether a word in small letters is a listed surname in its base form that
// is no other word ("virtanen", "nieminen"; not "koskinen", "mäkinen").
bool IsFinnishSurnameOnly(std::u16string_view lower);

// Whether a Finnish word as typed reads as a surname: written as a name or
// in capitals, and a case form of a listed surname (not the partitive of a
// -nen surname), or a -nen surname's form in any case but the partitive
// ("Luukkaiselle", "MARKKASEN") whose base form the dictionary holds as a
// name or not at all (not "Ihmisen" of ihminen, nor a people's or a place's
// word in -lainen or -läinen). A place in its case ("Turussa", "Lapissa")
// does not read as one.
bool ReadsAsFinnishSurname(State& s, std::u16string_view typed);

}  // namespace kelvor
