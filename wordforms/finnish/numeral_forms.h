// The cardinal numerals written as words, read back from a case form: the
// illative that ends a span ("viiteen asti"), the elative that opens one
// ("kahdeksasta lähtien"), the ablative of an hour ("seitsemältä") and the
// partitive after "ennen" ("ennen seitsemää").
#pragma once

#include <string>
#include <string_view>

namespace kelvor::paradigm {

enum class NumeralCase { kIllative, kElative, kAblative, kPartitive };

// The base form of the numeral whose form in the case is `word` (lower case),
// the teens in "-toista" included ("viiteentoista": "viisitoista"); empty
// when the word is no such form.
std::u16string NumeralOfCaseForm(std::u16string_view word, NumeralCase which);

}  // namespace kelvor::paradigm
