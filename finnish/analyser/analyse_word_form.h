// The Finnish word-form analyser: base forms of inflected words.
#pragma once

#include "state/state.h"

namespace kelvor {

// Analyses LookupKey (lower-cased first). Returns at once, not found, when
// the same key was already analysed at the same output slot. On success the
// translation of the base form is one new output slot, FoundFlag is above 0
// and CurrentClass and Headword are set; otherwise nothing is appended and
// FoundFlag is 0.
void AnalyseWordForm(State& s);
// The analyser's second batch and the ones after it, restarting from the
// word the analyser last recorded. Same result contract.
void WordFormRules2(State& s);
// The analyser's third batch and the ones after it, for AnalyserWord (it
// sets LookupKey back to that word first). Same result contract.
void WordFormRules3(State& s);
// The later batches, each called by the one before it as its last step and
// calling the next as its own: each starts again from the word the analyser
// recorded. The last batch ends in the compound splitter.
void WordFormRules4(State& s);
void WordFormRules5(State& s);
void WordFormRules6(State& s);
void WordFormRules7(State& s);
void WordFormRules8(State& s);

}  // namespace kelvor
