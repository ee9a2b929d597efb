// The groups of rules in the middle of link 2, in the order in which the link
// runs them, and the joins they share. Each group runs its rules in order and
// returns true when one of them ended the word; false lets the next group run
// on the state it left.
#pragma once

#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/link2/link2_rules.h"
#include "state/state.h"

namespace kelvor::fien {

// The possessive determiners a previous pending word can be.
inline constexpr std::u16string_view kPossessiveDeterminers = u" my your our their his her its ";

// Genitive merges with "'s", "when" clauses, a held phrase verb placed after
// its subject, word senses after a capitalised word and absorbed previous
// nouns.
bool GenitiveMergeAndWhenRules(State& s);
// Capitals of a multi-word name, verb-form fixes, title words and "over" or
// "under" before a number, nouns joined to a prepositional or genitive slot,
// translatives after a genitive, multi-word function words.
bool WordFixAndPrepositionRules(State& s);
// "luo" as a verb, names after "spouse" and pairs of names joined by "and",
// possessive phrases with "'s" or "'", inhabitant words, number flags and a
// year compared with "verrattuna".
bool PossessiveAndNamePairRules(State& s);
// Year phrases with a postposition, fixed word senses, participles and
// perfects, "last N years", the -massa progressive, absorbed previous words
// and a verb's third-person -s after a noun in its base form.
bool YearPhraseAndAgreementRules(State& s);
// Participle clauses, plural flags, genitive phrases with a pending
// preposition, translatives, coordinated genitives, quantity words, "he" for
// a female antecedent, subject pronouns and name capitals.
bool GenitivePhraseAndPronounRules(State& s);
// Joins of case prepositions, months after "in", "to be"/"to have"
// translations, possessive determiners with an inflected modifier, "is"
// after a plural word and the trimmed previous slot.
bool CasePrepositionAndCopulaRules(State& s);

// "'s " after a singular previous word, "' " after a plural one.
inline std::u16string_view GenitiveApostrophe(const State& s) {
  return s.PreviousPluralFlag > 0 ? u"' " : u"'s ";
}

// The pending preposition, "the", the slot before and the current word in
// one slot ("in the house roof"), which keeps the previous word's code: the
// word is finished.
inline void FoldWithPendingPhrase(State& s) {
  FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
}

}  // namespace kelvor::fien
