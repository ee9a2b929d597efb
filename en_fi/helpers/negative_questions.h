// Negative questions from English ("Why didn't you call me?", "Don't you
// like it?"): built as the negative statement is, the yes/no question with
// the clitic on the negation verb.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor {

// Puts the subject pronoun of a negative question before its auxiliary
// ("Why didn't you call" is read as "Why you did not call"), so that the
// negation verb takes the subject's person and the verb its negative form as
// in the statement. Run on the source tokens of an English sentence before
// its words are translated.
void PutSubjectBeforeNegatedAuxiliary(State& s);

// Gives the negation verb of a negative yes/no question the clitic "-kö" and
// puts it first ("Etkö sinä pidä", "Eikö hän nähnyt"). Run on the output
// slots of an English sentence after its last word.
void AskWithNegationVerb(State& s);

// Whether a word, in any case, is the Finnish negation verb in one of its
// persons ("en" ... "eivät").
bool IsNegationVerb(std::u16string_view word);

// Whether it is the negation verb of a plural person ("emme", "ette",
// "eivät"), after which the past participle is plural ("emme tulleet").
bool IsPluralNegationVerb(std::u16string_view word);

}  // namespace kelvor
