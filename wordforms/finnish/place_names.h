// Finnish place names whose forms after a preposition the ending rules
// cannot make: the towns that take the outer local cases (Tampereella,
// Rovaniemellä), stems that change (Lahdessa) and compounds whose vowel
// harmony is that of the last part. The table is built from
// data/place-names/ and compiled in.
#pragma once

#include <string_view>

namespace kelvor {

struct PlaceNameForms {
  std::u16string_view at;      // after "in" and "at": Tampereella, Lahdessa
  std::u16string_view source;  // after "from": Tampereelta, Lahdesta
  std::u16string_view goal;    // after "to": Tampereelle, Lahteen
};

// The forms of a place name given as the dictionary writes it
// ("Tampere"), or nullptr when the table has none.
const PlaceNameForms* LookUpPlaceName(std::u16string_view name);

// Whether a Finnish genitive as typed ("Helsingin", "Suomen", "Tampereen")
// is that of a place name of the table: the genitive's stem, its "n" cut,
// is the stem of the name's inessive or adessive ("Helsingissä", "Suomessa",
// "Tampereella").
bool IsGenitiveOfPlaceName(std::u16string_view genitive);

// Whether a word as typed is a place name of the table in a local case
// ("Riihimäellä", "Salosta", "Saloon") or in its genitive.
bool IsCaseOfPlaceName(std::u16string_view typed);

// The local cases a common noun takes where English does not say whether a
// place is entered or stood on (data/place-names/fi-noun-cases.txt).
enum class PlaceNounSeries {
  kNone,     // not listed: the preposition's own case
  kInside,   // inner cases after "at", "to", "from": kaupassa, kauppaan
  kVehicle,  // inner cases after "on" as well: bussissa, junassa
  kOpen,     // outer cases after "at", "in", "to", "from": torilla, asemalle
  kShore,    // outer cases after "at", "to", "from"; "in" keeps the inner one
  kTime,     // the adessive after "in": talvella, illalla
};

// The series of a Finnish common noun in its base form ("kauppa").
PlaceNounSeries LookUpPlaceNoun(std::u16string_view noun);

}  // namespace kelvor
