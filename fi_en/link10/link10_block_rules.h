// The inner block of link 10, in its stretches of ordered rules. Each
// stretch returns true when one of its rules left the block; the block then
// returns to link 10, which goes on with its own next rule (or ends the word
// when the block finished it).
#pragma once

#include "state/state.h"

namespace kelvor::fien {

// Partitive pronouns, finished verbs, gender words, noun-phrase merges.
bool Link10BlockOpeningRules(State& s);
// Perfect auxiliaries, articles, quotes, merges and word senses.
bool Link10BlockPerfectRules(State& s);
// Word senses, possessives, number and phrase merges.
bool Link10BlockPossessiveRules(State& s);
// Subject pronouns, auxiliaries and dashed coordinations.
bool Link10BlockPronounRules(State& s);
// Negative perfects, word merges and pronoun agreement.
bool Link10BlockAgreementRules(State& s);
// Word and name senses, sentence-end particles and the possessive split.
bool Link10BlockClosingRules(State& s);

}  // namespace kelvor::fien
