// The second link of the Finnish-to-English rule list, in three runs of
// ordered rules. Each run returns true when one of its rules ended the word.
#pragma once

#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink2Proc = "RuleLink2";

// The link's entry and its first rules: genitive re-coding, participles,
// word senses, perfects, possessives, numbers, years, titles and months.
bool Link2OpeningRules(State& s);
// Genitive merges, temporal clauses, word fixes, prepositional and
// possessive phrases, year phrases, pronouns and case-preposition joins.
bool Link2MiddleRules(State& s);
// Coordination, reordering, fixed-word corrections, noun-phrase merges,
// word senses and the closing rules; hands an unfinished word to link 3.
void Link2ClosingRules(State& s);

}  // namespace fien

// Rewrites "be" in the current output to the matching form of "have".
void ReplaceBeWithHave(State& s);
void ReplaceBeWithHaveInPhrase(State& s);
// Rewrites "do not" / "does not" / "did not" into the form of "be not".
void ReplaceDoNotWithBeNot(State& s);

}  // namespace kelvor
