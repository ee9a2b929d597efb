// The ninth link of the Finnish-to-English rule list, in runs of ordered
// rules. Each run returns true when one of its rules ended the word.
#pragma once

#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor::fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink9Proc = "RuleLink9";

// Participle attributes, verb forms, possessives, word senses, pending
// prepositions, number and genitive joins at the head of the link.
bool Link9OpeningRules(State& s);
// Phrase merges, auxiliaries, participle clauses and pending prepositions,
// with the prepositional-phrase repairs at their fixed point.
bool Link9SecondRules(State& s);
// Verb forms, negation and word senses.
bool Link9ThirdRules(State& s);
// Auxiliaries, noun joins, articles and pronoun gender.
bool Link9FourthRules(State& s);
// Genitive merges and word fixes before the word goes on to link 10.
bool Link9ClosingRules(State& s);

// A pending function word put in front of a text with a blank between
// them; with no pending word the text stays as it is.
inline std::u16string Link9WithPending(const State& s, std::u16string_view text) {
  if (s.PendingWord.empty()) return std::u16string(text);
  return s.PendingWord + u" " + std::u16string(text);
}

}  // namespace kelvor::fien
