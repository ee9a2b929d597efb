// The eighth link of the Finnish-to-English rule list, in two runs of ordered
// rules, and the reordering of a verb after a Finnish object pronoun. Each
// run returns true when one of its rules ended the word.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink8Proc = "RuleLink8";

// Postposition classes, object pronouns, possessive and number joins,
// negated perfects, approximate numbers and "since" dates.
bool Link8FirstRules(State& s);
// Phrase regrouping, participle hand-overs, "is" + -ing, fixed translations
// repaired, titles after a genitive joined with "'s", a second verb with "to".
bool Link8LastRules(State& s);

// The Finnish partitive object pronouns whose English pronoun comes out
// before the verb ("minua näkee" gives "me see").
inline constexpr std::u16string_view kFinnishObjectPronouns =
    u" minua sinua meitä heitä häntä sitä ";

}  // namespace fien

// A verb after an English object pronoun: in the present the verb goes in
// front of the pronoun ("me" + "see" gives "see me", the pronoun's code
// dropped); in the past the pronoun becomes the subject with "be" ("me"
// gives "i am"). It never finishes the word.
void ReorderObjectPronoun(State& s);

}  // namespace kelvor
