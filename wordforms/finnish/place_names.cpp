#include "wordforms/finnish/place_names.h"

#include <algorithm>
#include <iterator>

namespace kelvor {

namespace {

struct PlaceNameRow {
  std::u16string_view name;
  PlaceNameForms forms;
};

struct PlaceNounRow {
  std::u16string_view noun;
  PlaceNounSeries series;
};

#include "wordforms/finnish/place_name_forms.inc"

}  // namespace

const PlaceNameForms* LookUpPlaceName(std::u16string_view name) {
  const auto* end = std::end(kPlaceNames);
  const auto* it = std::lower_bound(
      std::begin(kPlaceNames), end, name,
      [](const PlaceNameRow& row, std::u16string_view key) { return row.name < key; });
  return it != end && it->name == name ? &it->forms : nullptr;
}

PlaceNounSeries LookUpPlaceNoun(std::u16string_view noun) {
  const auto* end = std::end(kPlaceNouns);
  const auto* it = std::lower_bound(
      std::begin(kPlaceNouns), end, noun,
      [](const PlaceNounRow& row, std::u16string_view key) { return row.noun < key; });
  return it != end && it->noun == noun ? it->series : PlaceNounSeries::kNone;
}

}  // namespace kelvor
