// Inflection and construction helpers of the English-to-Finnish rules: a verb
// slot conjugated through the paradigm generator, the conditional after
// "olisi", "be going to" as a form of "aikoa", time spans with their unit,
// and the case a waiting preposition gives its noun phrase.
#pragma once

#include <string>
#include <string_view>

#include "driver/state/state.h"

namespace kelvor {

// Rewrites the verb in output slot `slot` as its verb-mode paradigm form
// `form` followed by `ending`, keeping the words after its first blank. A
// past active participle after "ovat" takes the plural (form 5); an ending
// after a front-vowel verb takes "ä" for "a". A verb shorter than the
// letters to cut keeps its text.
void ConjugateVerbSlot(State& s, int slot, int form, std::u16string_view ending);

// The conditional of a verb after "olisi" (slot TargetIndex - 2): the verb
// takes the conditional and "olisi" goes, or with a following "and" the two
// change places around "ja" and "olisi" agrees with the subject. Acts only
// on a verb (class 3).
void BuildConditional(State& s);

// Turns a "be going" form in the current slot ("olen menossa") into the
// matching form of "aikoa" ("aion") and makes the word class 8, whether or
// not anything matched.
void RewriteGoingTo(State& s);

// A number followed by "years", "months", "weeks" or "days" after a
// modifier or an absorbed word: the unit joins the number's slot in the
// partitive and is consumed.
void RewriteTimeSpan(State& s);

// The Finnish case a waiting English preposition (code "90") calls for, put
// on the noun phrase that ends in the current slot; class 8 afterwards means
// the phrase is finished. Not built yet: it leaves everything as it is.
void InflectPrepositionalPhrase(State& s);

// The Finnish finite form of the verb phrase that ends in the current slot.
// Not built yet: it only refreshes FunctionCodeSeen and clears
// RuleFiredFlag (nothing rewritten).
void TranslateVerbPhrase(State& s);

// The sum of the positions of the first "61", "90", "91" and "95" in
// CodeString, looked for at code boundaries; 0 when none occurs.
int FunctionCodePositions(const State& s);

}  // namespace kelvor
