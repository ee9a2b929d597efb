// The case ending a number written in digits takes after its colon ("5:een",
// "8:ssa", "4:ssä"): Finnish writes the ending of the numeral as it is read,
// in the vowel harmony of the numeral's last word.
#pragma once

#include <string>
#include <string_view>

namespace kelvor::paradigm {

// The ending after the colon of `number` (digits, possibly with a decimal
// part: the digits after the last point or comma are read last) for the case
// `ending` given in back vowels ("ssa", "sta", "lla", "lta", "lle", "ksi",
// "na"); "n" asks for the illative, whose ending the numeral decides ("een",
// "ään", "aan", "teen"). Empty when `number` does not end in a digit.
std::u16string NumeralCaseEnding(std::u16string_view number, std::u16string_view ending);

}  // namespace kelvor::paradigm
