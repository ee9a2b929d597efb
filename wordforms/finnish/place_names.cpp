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

bool IsGenitiveOfPlaceName(std::u16string_view genitive) {
  if (genitive.size() < 3 || genitive.back() != u'n') return false;
  const std::u16string_view stem = genitive.substr(0, genitive.size() - 1);
  return std::any_of(std::begin(kPlaceNames), std::end(kPlaceNames), [&](const PlaceNameRow& row) {
    const std::u16string_view at = row.forms.at;
    return at.size() == stem.size() + 3 && at.substr(0, stem.size()) == stem;
  });
}

bool IsCaseOfPlaceName(std::u16string_view typed) {
  if (IsGenitiveOfPlaceName(typed)) return true;
  return std::any_of(std::begin(kPlaceNames), std::end(kPlaceNames), [&](const PlaceNameRow& row) {
    return row.forms.at == typed || row.forms.source == typed || row.forms.goal == typed;
  });
}

PlaceNounSeries LookUpPlaceNoun(std::u16string_view noun) {
  const auto* end = std::end(kPlaceNouns);
  const auto* it = std::lower_bound(
      std::begin(kPlaceNouns), end, noun,
      [](const PlaceNounRow& row, std::u16string_view key) { return row.noun < key; });
  return it != end && it->noun == noun ? it->series : PlaceNounSeries::kNone;
}

}  // namespace kelvor
