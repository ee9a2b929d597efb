#include "lexicon/finnish_surnames.h"

#include <string>

#include "core/ustr.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"

namespace kelvor {

bool ReadsAsFinnishSurname(State& /*s*/, std::u16string_view typed) {
  if (!WrittenAsName(typed)) return false;
  const std::u16string key = Lower(typed);
  if (IsListedFinnishSurname(key)) return true;
  // A case ending after a listed surname's base form.
  for (const std::u16string_view ending :
       {u"n", u"a", u"\u00e4", u"lle", u"lla", u"ll\u00e4", u"lta", u"lt\u00e4", u"ssa", u"ss\u00e4", u"sta",
        u"st\u00e4", u"ksi", u"na", u"n\u00e4"}) {
    if (key.size() > ending.size() + 2 && EndsWith(key, ending) &&
        IsListedFinnishSurname(key.substr(0, key.size() - ending.size()))) {
      return true;
    }
  }
  // A name in -nen in its base form or on its stem in -se-.
  for (const std::u16string_view ending :
       {u"nen", u"sen", u"selle", u"sella", u"sell\u00e4", u"selta", u"selt\u00e4", u"sessa", u"sess\u00e4",
        u"sesta", u"sest\u00e4", u"seen", u"sena", u"sen\u00e4", u"seksi"}) {
    if (key.size() >= ending.size() + 3 && EndsWith(key, ending)) return true;
  }
  return false;
}

}  // namespace kelvor
