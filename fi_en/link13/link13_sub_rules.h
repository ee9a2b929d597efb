// The sub-rules of link 13 of the Finnish-to-English rule list: each does the
// work of one rule too long to stand inline. Those that answer a Finish
// answer kHandled when they handled the word (the caller then ends the word)
// and kGoOn otherwise.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// The current word repeats the possessive construction that begins the
// previous slot ("of his house" + "of his garden"): it joins that slot.
Finish MergeRepeatedPossessive(State& s);
// For a verb wanted as the past participle of a perfect, the auxiliaries of
// the simple tenses in the slots before it ("do", "does", "did", "is",
// "are") become forms of "have".
void MakeAuxiliaryPerfect(State& s);
// The Finnish negation verb earlier in the sentence becomes the English
// negated auxiliary for the current verb ("does not", "did not", "has not").
Finish CompleteNegatedVerb(State& s);
// A sentence that opens with a prepositional word and a genitive noun is
// rebuilt as "<noun> of the <genitive> <word>".
Finish RestructureGenitiveOpening(State& s);
// An English -ly adverb from a Finnish -sti word goes after the first word
// of the verb phrase before it ("has quickly gone"), or in front of a
// one-word verb ("quickly went").
Finish PlaceAdverbAfterAuxiliary(State& s);

}  // namespace kelvor
