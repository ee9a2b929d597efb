// Finding the dictionary form of an inflected Finnish verb or noun.
//
// A caller that has recognised an ending names the form type, the letters to
// cut from LookupKey and the letters to append. The finder tries a few fixed
// stem changes and the candidate itself, then walks the suffix-replacement
// table of the form type (consonant gradation and other stem changes). A hit
// stands as the new output slot at TargetIndex, as after LookUpWord, with the
// features the form type implies (past tense, "would", plural, genitive ...).
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

void FindVerbBaseForm(State& s, int VerbType, int StripCount, const std::u16string& Ending);
void FindNounBaseForm(State& s, int NounType, int StripCount, const std::u16string& Ending);
// Base forms behind the common genitive shapes (-sen, -jen, -ksen, -s, -in).
void TryGenitiveBaseForms(State& s);

// A word that is the present stem of a verb: the connegative after a
// negation word ("ei kerro") or the imperative ("kerro"). The verb table's
// present stems name the infinitive behind the stem ("kerro" kertoa). True
// when a verb was found.
bool FindVerbOfPresentStem(State& s);
// A comparative or superlative of an adjective in any case ("halvempaa",
// "pidemmän", "kalleimman", "suurin") or an adverb in -sti ("oudosti"): the
// adjective behind the stem, found through the genitive table, and its
// English degree form ("cheaper", "longest", "strangely"). True when found.
bool AnalyseDegreeForm(State& s);

}  // namespace kelvor
