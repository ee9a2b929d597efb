#include "wordforms/finnish/place_names.h"

#include <algorithm>
#include <iterator>

namespace kelvor {

namespace {

struct PlaceNameRow {
  std::u16string_view name;
  PlaceNameForms forms;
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

}  // namespace kelvor
