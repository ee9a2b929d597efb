// Handlers of Finnish-source special words that the per-word dispatcher calls
// before and after the ordinary lookup.
//
// Each works on the shared word state (LookupKey, TypedWord, the source
// tokens around SourceIndex, TargetIndex). A translation is always appended
// as one new output slot (TargetIndex + 1) with FoundFlag 1 and CurrentClass
// set. The handlers that return a Finish answer with it as stated.
#pragma once

#include <string_view>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Given names that are also Finnish words ("joy", "hailstone"), kept as
// names when typed with their capital.
inline constexpr char16_t kThreeLetterNames[] = u" Ilo Rae ";

// A Finnish abbreviation (possibly with a colon case ending): its English
// expansion or the abbreviation in capitals; otherwise nothing.
void ExpandAbbreviation(State& s);
// Whether the key, in small letters, is one of the abbreviations
// ExpandAbbreviation knows ("eu", "sak").
bool IsListedAbbreviation(std::u16string_view key);
// Hyphenated Finnish words by their ending or first part; nothing when the
// same key was already handled at the same position.
void TranslateHyphenatedFinnish(State& s);
// Capitalised names that are also common words, kept as names (class 2).
void KeepPersonName(State& s);
// Special Finnish words (Roman numerals, fixed verb phrases and others);
// kHandled when it translated the word, else kGoOn.
Finish TranslateSpecialWord(State& s);
// Finnish words the lookup and the analyser missed: names that are also
// common words, abbreviations and colon case endings, month halves, clock
// phrases and fixed tokens. May step over words (SourceIndex moved on) and
// rewrite source tokens even when it writes no slot.
void TranslateProperName(State& s);
// -tta/-ttä forms: the noun with "without" waiting, kHandled (also for a
// word the dictionary holds whole). When everything fails, kGoOn and
// LookupKey is TypedWord in lower case again; an -utta/-yttä word is left
// as it is (kGoOn).
Finish TranslateAbessive(State& s);
// Numbers, a few idioms and context readings; kHandled (with FoundFlag 1)
// when it translated the word, else kGoOn.
Finish TranslateIdiom(State& s);
// A fixed table of tokens (case-sensitive) and web addresses, each with its
// own class.
void TranslateFixedToken(State& s);
// "kello"/"klo" time phrases; FoundFlag unchanged when nothing is recognised.
void TranslateClockTime(State& s);
// A number word from one to twelve in the ablative standing alone, no
// "kello" before it and no word in the same case after it, as the hour it
// names ("seitsemältä": at seven); true when it appended that slot, false
// (leaving no trace) otherwise.
bool TranslateAblativeHour(State& s);
// A number word from one to twelve in the partitive after "ennen" as the
// hour it names ("ennen seitsemää": before seven); true when it appended
// that slot, false (leaving no trace) otherwise.
bool TranslateHourAfterBefore(State& s);
// A -va/-vä participle after "is"/"are"/"was" or "has"/"had"/"have" as
// "have to" + verb; kHandled when it did, else kGoOn (also for a noun it
// found as it stands and keeps).
Finish RewriteParticipleAsHaveTo(State& s);
// A modal participle as "must" + verb; kHandled when it did (or found the
// participle as it stands at the sentence's end), else kGoOn.
Finish RewriteParticipleAsMust(State& s);
// A translation in the current slot that begins with an English preposition:
// the preposition goes to PendingWord, the articles after it are dropped and
// the rest is a noun (class 1). Nothing changes for any other slot.
void SplitLeadingPreposition(State& s);

}  // namespace kelvor
