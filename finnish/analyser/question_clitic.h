// A Finnish verb with the question clitic -ko/-kö ("tuleeko", "menitkö",
// "puhuisinko") made the front of an English question.
#pragma once

#include "state/state.h"

namespace kelvor {

// Reads LookupKey, a lower-case word ending in -ko or -kö. On success
// FoundFlag is above 0 and the output slot TargetIndex holds the English
// auxiliary ("does", "did", "would" ...) with the verb held back in HeldVerb
// or HeldPhraseVerb for the rule chain to place after the subject, or the
// auxiliary and the subject before the verb ("did you come"), or the verb
// alone with the auxiliary phrase in PendingWord; CurrentClass is the class
// the rule chain codes. A subject pronoun after the verb that the question
// front already names is taken up. Nothing found: FoundFlag 0, TargetIndex
// and LookupKey as on entry. A key holding a blank is left alone.
void TranslateQuestionClitic(State& s);

}  // namespace kelvor
