// The rule groups of the second English-to-Finnish stage, in the order in
// which the stage runs them. Each group returns true when one of its rules
// ended the word (the stage then returns at once, without the last stage).
// The word-sense choices run between the groups on names and postposition
// phrases and those on late genitive phrases.
#pragma once

#include "state/state.h"

namespace kelvor::enfi {

inline constexpr const char* kStage2Proc = "EnglishFinnishRules2";

// The values the stage keeps for one call.
struct Stage2Call {
  // The first positions of the preposition code "90" and the auxiliary code
  // "95" in CodeString (0 when absent), set with FunctionCodeSeen.
  int FirstPrepositionSlot = 0;
  int FirstAuxiliarySlot = 0;
};

// A finished phrase (class 8) in a sentence without function codes is coded
// in this stage, except a "be going" phrase before "to": the last stage looks
// ahead to see whether a verb follows and makes it a form of "aikoa".
bool FinishedPhraseCodedHere(const State& s);
// The current noun as the object of a verb: the elative for "pitää", the
// partitive after a negated verb, else the genitive; the word ends, coded "01".
bool FinishAsObject(State& s);

// ----- The rule groups, in order ---------------------------------------------

// Rules on word fixes, names, objects, subject pronouns and genitive phrases.
bool WordFixNameAndGenitiveRules(State& s, Stage2Call& call);
// Rules on prepositions, verbal nouns, possessives, auxiliaries and numeral phrases.
bool PrepositionNumeralAndAuxiliaryRules(State& s, Stage2Call& call);
// Rules on relative pronouns, titles, noun groups and coordination.
bool RelativeTitleAndCoordinationRules(State& s, Stage2Call& call);
// Rules on prepositional phrases, verbs and object pronouns.
bool PrepositionalVerbAndObjectRules(State& s, Stage2Call& call);
// Rules on pending prepositions, relative clauses and auxiliaries.
bool PendingPrepositionAndRelativeRules(State& s, Stage2Call& call);
// Rules on genitive phrases, word classes, names and possessive merges.
bool GenitiveClassAndNameMergeRules(State& s, Stage2Call& call);
// Rules on numerals, possessives, noun compounds and passives.
bool NumeralPossessiveAndPassiveRules(State& s, Stage2Call& call);
// Rules on relative pronouns, postposition phrases and object case.
bool RelativePostpositionAndObjectCaseRules(State& s, Stage2Call& call);
// Rules on predicate adjectives, verb-form fixes and possessive determiners.
bool PredicateAdjectiveAndDeterminerRules(State& s, Stage2Call& call);
// Rules on genitives, noun-phrase merges and finite verb forms.
bool GenitiveMergeAndFiniteVerbRules(State& s, Stage2Call& call);
// Rules on names, subject pronouns and postposition phrases before the midpoint.
bool NameSubjectAndPostpositionRules(State& s, Stage2Call& call);
// Rules on genitive phrases, plural nouns and verb forms after the midpoint.
bool LateGenitivePluralAndVerbRules(State& s, Stage2Call& call);
// Rules on participles, plural noun phrases and purpose phrases.
bool ParticiplePluralAndPurposeRules(State& s, Stage2Call& call);
// Rules on case phrases, word-order swaps and the closing verb rule.
bool CaseWordOrderAndClosingVerbRules(State& s, Stage2Call& call);

}  // namespace kelvor::enfi
