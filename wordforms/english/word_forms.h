// English word-form builders.
//
// Each builder works in place on the English word in the current output slot
// (TargetTokens(TargetIndex)) and on the shared sentence and word state; the
// caller prepares PluralFlag, VerbForm, IngFormFlag and PendingWord right
// before the call, and appends the word's code afterwards. Each keeps a guard
// (IngFormedPosition, LastVerbPosition, PluralisedPosition,
// PluralisedPositions) so that a second call for the same source word does
// little or nothing; the driver resets the guards at each sentence head.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor {

// The -ing form of the verb in the slot (running, giving up, having to).
void MakeIngForm(State& s);

// The simple past (VerbForm 1) or past participle (2: perfect, 3: passive)
// of the verb in the slot, with the auxiliaries before it adjusted.
void ConjugateEnglishVerb(State& s);

// Gives the current slot the capitals of the Finnish source word, drops a
// pending preposition that the translation already opens with, and makes a
// plural word plural.
void MatchCapitalisationAndPlural(State& s);

// The plural of the noun in the slot, or for a verb (CurrentClass 3) its
// third-person singular present.
void PluraliseEnglishNoun(State& s);

// Whether an English noun reads as a plural in -s: it ends in "s" but not
// in "ss", "us" or "is" ("dogs", "days"; not "glass", "bus", "crisis").
inline bool ReadsAsPluralInS(std::u16string_view word) {
  return EndsWith(word, u"s") && !EndsWith(word, u"ss") && !EndsWith(word, u"us") &&
         !EndsWith(word, u"is");
}

// The third person singular present of an English verb other than "be"
// ("drinks", "goes", "tries", "has").
std::u16string EnglishThirdPerson(std::u16string_view verb);

// Whether `noun`, the English common noun of the current word, opens the
// sentence as a definite subject or owner and so takes "the": the first slot
// (or the slot after one opening modifier, coded "05", for the caller to judge),
// a noun of the dictionary (no name), its translation with no determiner or
// number of its own (and in lower case when the typed word was), and the
// Finnish word a nominative or an adessive owner. A noun before a
// capitalised word is a title before a name and takes none, unless the
// caller knows that word is no name (WordAfter::kNoName).
enum class WordAfter { kAsTyped, kNoName };
bool OpensWithDefiniteNoun(const State& s, std::u16string_view noun, WordAfter after = WordAfter::kAsTyped);

// `noun` with "the " in front and the capitals the sentence opening gave it
// taken off; a people's name ("suomalaiset", "the Finns") keeps its capital.
std::u16string WithOpeningArticle(const State& s, std::u16string_view noun);

// The comparative ("cheaper", "more expensive"), superlative ("cheapest",
// "most expensive") or adverb ("cheaply", "warmly") of an English adjective.
// A translation of more than one word takes "more"/"most" before it, and
// as an adverb stays as it is.
enum class Degree { kComparative, kSuperlative, kAdverb };
std::u16string EnglishDegreeForm(std::u16string_view adjective, Degree degree);

// A capitalised Finnish surname that is also a form of a common verb; it is
// kept as a name, never conjugated.
inline constexpr std::u16string_view kProtectedSurname = u"Purra";

}  // namespace kelvor
