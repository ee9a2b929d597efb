// The groups of rules that close the second link, in the order in which it
// runs them. Each group runs its rules in order and returns true when one of
// them ended the word (appended its code or folded it into an earlier slot);
// false lets the next group run on the state it left.
#pragma once

#include <string_view>

#include "fi_en/link2/link2_rules.h"
#include "state/state.h"

namespace kelvor::fien {

// "been" in a perfect, coordinations with "and"/"or", numbers as modifiers,
// "almost" with a number, a prepositional phrase moved after its noun, and
// Finnish adverbs and determiners joined with the word after them.
bool CoordinationAndNumeralRules(State& s);
// Possessive pronouns, the plural request, trimming, corrections of single
// translations and classes, genitive nouns and modifiers finished.
bool PossessiveAndCorrectionRules(State& s);
// Genitives, names and hyphenated words joined into one slot with the word
// before them; "something" and its kin before a noun.
bool NameAndNounPhraseRules(State& s);
// Word senses, participles as modifiers, plural verbs, "since" with a month
// and a year, the classes of numbers and postpositions.
bool SenseAndClassRules(State& s);
// Negated modals, reordered participle and number phrases, re-coded
// neighbours and a noun followed by "ja".
bool HandOverRules(State& s);

// The modifier and the noun put in front of the prepositional phrase that
// stood two slots before them ("in the garden" + "big" + "dog": "big dog in
// the garden"), coded "88" as one slot: the word is finished.
void MovePrepositionalPhraseLast(State& s);

// The current word joined onto the slot two back (the joined text given),
// which becomes the current word and still needs its code; it takes the
// genitive flag of the word joined into it.
void JoinKeepingGenitive(State& s, std::u16string_view joined);

}  // namespace kelvor::fien
