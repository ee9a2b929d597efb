// The first rule batch of the word-form analyser, in the order its groups of
// rules run. Each group returns true when one of its rules ended the analysis
// (the word found, or a rule that gives the word up).
//
// Rule numbers: the hundreds name the group of rules, the rest the rule in it.
#pragma once

#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::analyser {

bool CaseAndNegatedPassiveRules(State& s, Batch& b);
bool WholeWordAndCliticRules(State& s, Batch& b);
bool PossessiveAndPastRules(State& s, Batch& b);
bool InessiveAndPassiveRules(State& s, Batch& b);
bool StreetRiverAndTemporalRules(State& s, Batch& b);
bool PassiveParticipleAndPersonRules(State& s, Batch& b);
bool ComitativeIllativeAndGenitiveRules(State& s, Batch& b);
bool PurposeConditionalAndPossessiveRules(State& s, Batch& b);
bool PastParticipleAndDerivationRules(State& s, Batch& b);
bool IngPartitiveAndPotentialRules(State& s, Batch& b);
bool ConditionalAndNumeralPartitiveRules(State& s, Batch& b);
bool AdessiveIllativeAndGenitiveRules(State& s, Batch& b);
bool PluralVerbAndFirstPersonRules(State& s, Batch& b);
bool CliticAndAgentParticipleRules(State& s, Batch& b);
bool PastTenseAndPartitiveRules(State& s, Batch& b);
bool PluralParticipleAndConditionalRules(State& s, Batch& b);
bool PersonEndingAndContextRules(State& s, Batch& b);
bool ClosingRules(State& s, Batch& b);

}  // namespace kelvor::analyser
