// The genitive pronoun that is the subject of a modal or of "have to"
// ("minun pitäisi": "I should", "heidän täytyi": "they had to").
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor::fien {

// The subject pronoun a Finnish genitive pronoun token gives ("sinun": "you"),
// "" for another token.
std::u16string_view SubjectOfGenitivePronoun(std::u16string_view token);

// A reading that takes a genitive subject: a modal ("should", "must"), or
// "have to", "had to".
bool IsObligationReading(std::u16string_view reading);

// Output slot TargetIndex + k, the possessive of the genitive pronoun
// `token`, becomes its subject pronoun, coded as one, with the capital the
// slot had ("I" always).
void MakeGenitiveSubject(State& s, int k, std::u16string_view token);

// The rule `number` of `procedure`, beside a rule that made slot T-2 a modal
// or "had to" after the possessive of a genitive pronoun in slot T-4 ("my
// should go", "your had to call"): that possessive becomes the subject. A
// helper that takes its number, not a Rule call: two links write the same
// test and act after their own rule, each under its own identity.
void GenitivePronounBeforeNewModal(State& s, const char* procedure, int number);

// "have to" after an English subject that takes a plural verb ("I", "you",
// "we", "they", a plural in -s written in small letters, "children"), else
// "has to" (a name in -s is one person).
std::u16string_view HaveToFor(std::u16string_view subject);

}  // namespace kelvor::fien
