// Finnish stems behind case, possessive, derived and passive forms: the
// procedures the word-form analyser's batches hand a word to when one of
// their rules has seen such an ending. Each finds nothing and changes nothing
// when it cannot read the form: FoundFlag 0, no slot appended, LookupKey as
// it was.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// The base form of a noun, adjective, numeral or participle in a case form;
// the preposition of the case waits in PendingWord, the number in
// PluralFlag. CaseEndingLength is the number of letters of the case ending
// to take off (0: the procedure decides), StemSuffix a text to append after
// the cut. A word found by its stem rules, and one not found, ends with
// TranslateAdessive. A miss may still leave the case ending's preposition in
// PendingWord and PluralFlag 1; LookupKey is left as the last step had it.
void AnalyseNounCase(State& s, int CaseEndingLength = 0, std::u16string StemSuffix = u"");
// A word ending in a possessive suffix, alone or inside an infinitive,
// temporal, participle or case construction: the dictionary word inside the
// form, with what the suffix and the construction call for in PendingWord
// ("my", "in my", "in order for me to") or in a rewritten slot ("that he is
// taking", "when i have eaten"). A capitalised word inside a sentence is left
// to the caller.
void AnalysePossessiveSuffix(State& s);
// For a found word: possession with a negative, perfect or modal "olla"
// after an adessive becomes a "have" phrase on its slot (the verb words
// consumed, the word finished as a phrase), and otherwise the preposition
// the word waits for is chosen. Sets LookupKey to the lower-case token.
void TranslateAdessive(State& s);
// Refines the default "on" of a found adessive: "in", "on", "by" or "with".
void ChooseAdessivePreposition(State& s);
// Comparatives ("more"), -va participles (an -ing form, "must" after "on",
// "should be" after "olisi"), translatives in -vaksi ("to be") and
// caritives.
void AnalyseDerivedForm(State& s);
// Present passives in -taan/-tään and their kin: the past participle with
// "is", "are" or "will be" (negated after "ei") in PendingWord, or "let's"
// before the verb at the start of a sentence.
void AnalysePassiveVerb(State& s);

}  // namespace kelvor
