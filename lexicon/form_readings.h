// The form readings of an English headword.
//
// For an English source, readings of class 6 (a past participle form) and of
// class 7 (a past tense form) are verb readings whose verb form is given by
// the class. The dictionary lookup and the English inflection stripper read
// them through this one mapping.
#pragma once

#include <string>

namespace kelvor {

inline constexpr int kPastTenseForm = 1;       // VerbForm of a class 7 reading
inline constexpr int kPastParticipleForm = 2;  // VerbForm of a class 6 reading

// Every ":6" and ":7" of readings becomes ":3"; verb_form becomes 2 when
// there was a ":6" and then 1 when there was a ":7" (untouched when neither).
void RewriteEnglishFormReadings(std::u16string& readings, int& verb_form);

}  // namespace kelvor
