// The regular-ending analysers of an English word the dictionary lacks:
// each cuts its endings off LookupKey and looks the stem up again. Called
// with FoundFlag 0; FoundFlag above 0 on return means the stem was found and
// its translation is the new output slot.
#pragma once

#include "state/state.h"

namespace kelvor {

// A past tense or past participle: -ed cut back to a verb, or the base form
// of an irregular verb (VerbForm 1 past tense, 2 participle); "over-" adds
// " liikaa" after the verb.
void AnalysePastForm(State& s);
// A plural noun (-s, -ies, -ves, -es, -men, -ice, -ren); PluralFlag 1.
void AnalysePluralNoun(State& s);
// A comparative, superlative or adverb: the base word's translation.
void AnalyseComparative(State& s);
// An -ing form of a verb; IngFormFlag 1.
void AnalyseIngForm(State& s);

}  // namespace kelvor
