// The cardinal numerals read back from their illative, elative and ablative
// forms.
#include "wordforms/finnish/numeral_forms.h"

#include <gtest/gtest.h>

#include "core/encoding.h"

namespace kelvor {
namespace {

using paradigm::NumeralCase;
using paradigm::NumeralOfCaseForm;

TEST(NumeralForms, BaseFormOfTheIllativeTheElativeTheAblativeAndThePartitive) {
  struct Case {
    const char* form;
    NumeralCase which;
    const char* base;
  };
  const Case cases[] = {
      // The illative of the table; "yksi", which it leaves out, by its stem.
      {"viiteen", NumeralCase::kIllative, "viisi"},
      {"kahdeksaan", NumeralCase::kIllative, "kahdeksan"},
      {"yhteen", NumeralCase::kIllative, "yksi"},
      {"tuhanteen", NumeralCase::kIllative, "tuhat"},
      // The elative, its ending by the vowel harmony of the numeral.
      {"kuudesta", NumeralCase::kElative, "kuusi"},
      {"neljästä", NumeralCase::kElative, "neljä"},
      {"yhdestä", NumeralCase::kElative, "yksi"},
      // The ablative of an hour ("seitsemältä": at seven), "yksi" again by its stem.
      {"seitsemältä", NumeralCase::kAblative, "seitsemän"},
      {"kahdelta", NumeralCase::kAblative, "kaksi"},
      {"yhdeltä", NumeralCase::kAblative, "yksi"},
      {"kahdeltatoista", NumeralCase::kAblative, "kaksitoista"},
      {"kuudesta", NumeralCase::kAblative, ""},
      // The partitive after "ennen" ("ennen seitsemää": before seven).
      {"seitsemää", NumeralCase::kPartitive, "seitsemän"},
      {"kuutta", NumeralCase::kPartitive, "kuusi"},
      {"kymmentä", NumeralCase::kPartitive, "kymmenen"},
      {"yhtä", NumeralCase::kPartitive, "yksi"},
      {"kahtatoista", NumeralCase::kPartitive, "kaksitoista"},
      {"kuuteen", NumeralCase::kPartitive, ""},
      // The teens carry "-toista" after the case form of the ones.
      {"kahteentoista", NumeralCase::kIllative, "kaksitoista"},
      {"yhdestätoista", NumeralCase::kElative, "yksitoista"},
      // Forms of other cases, the other case's form, and non-numerals.
      {"viidestä", NumeralCase::kIllative, ""},
      {"viiteen", NumeralCase::kElative, ""},
      {"viisi", NumeralCase::kIllative, ""},
      {"kymmeneentoista", NumeralCase::kIllative, ""},
      {"toista", NumeralCase::kIllative, ""},
      {"taloon", NumeralCase::kIllative, ""},
      {"", NumeralCase::kElative, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(NumeralOfCaseForm(FromUtf8(c.form), c.which)), c.base) << c.form;
  }
}

}  // namespace
}  // namespace kelvor
