// Hyphenated English words and the English pronoun and context handler.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// A hyphenated English key: the whole key, then its parts; on success one new
// output slot and FoundFlag above 0. Answers kHandled when the whole word or
// its two parts were found, kLeave for a "-founded"/"-backed" word, and
// kGoOn otherwise (found or not).
Finish TranslateHyphenatedEnglish(State& s);
// An English word that begins with a number: a plain number or an age is
// answered in one new slot (FoundFlag 1); a clock time or an ordinal day is
// written whole, with its separator and code, and the next source word is
// handed on in SourceIndex and LookupKey (FoundFlag unchanged).
void TranslateNumberExpression(State& s);
// Pronouns and context lookups for an English word no earlier rule found.
// kLeave when the word is complete, kHandled when the caller's closing part
// is still to run, kGoOn when nothing applies (or a verb reading was kept
// for the caller's own rules).
Finish TranslateEnglishPronoun(State& s);

}  // namespace kelvor
