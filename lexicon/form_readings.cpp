#include "lexicon/form_readings.h"

#include "core/ustr.h"

namespace kelvor {

void RewriteEnglishFormReadings(std::u16string& readings, int& verb_form) {
  if (Contains(readings, u":6")) {
    readings = ReplaceAll(readings, u":6", u":3");
    verb_form = kPastParticipleForm;
  }
  if (Contains(readings, u":7")) {
    readings = ReplaceAll(readings, u":7", u":3");
    verb_form = kPastTenseForm;
  }
}

}  // namespace kelvor
