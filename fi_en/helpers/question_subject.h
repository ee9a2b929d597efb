// The common noun subject of a yes/no question in -ko/-kö ("Saako iso
// koira", "Osaako koira"), which takes "the".
#pragma once

#include "state/state.h"

namespace kelvor::fien {

// True when the current word is a common noun in the nominative that is the
// subject of a yes/no question in -ko/-kö, the question word in slot 1 and
// before the noun in its slot only modifiers (and words taken into them),
// none a name, a number or a determiner.
bool CommonNounSubjectOfQuestion(const State& s);

// The rule `number` of `procedure`: the common noun subject of a question
// whose verb or phrase verb is held for it (slot 3 and the current word)
// takes "the", in place of an "a" a modifier
// before it was given. A helper that takes its number, not a Rule call: the
// subject is finished by one link when the question's verb waits for it and
// by the rule-chain head when a phrase verb does, each under its own identity.
void GiveQuestionSubjectItsArticle(State& s, const char* procedure, int number);

}  // namespace kelvor::fien
