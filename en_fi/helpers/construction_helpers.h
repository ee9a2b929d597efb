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

// ----- Slot inflection, conjugation and joining ------------------------------

// The word in slot `slot` becomes its paradigm form `form` of mode `mode`
// (1 noun, 2 verb). Writes no code, mark or flag.
void InflectWordSlot(State& s, int mode, int slot, int form);
// A subject pronoun in slot T-2 and the verb in slot T become a Finnish
// pronoun and the verb with its person ending.
void ConjugateForSubject(State& s);
// Slot T-2 + " " + slot T; the previous word's code is dropped and T moves
// back by 2 (the caller codes the merged word).
void JoinWithPrevious(State& s);

// ----- Possession, genitives and verbal nouns --------------------------------

void AttachPossessiveSuffix(State& s, int& flag);
void InflectPossessedNoun(State& s, int& flag);
void TurnPronounIntoGenitive(State& s, int slot);
void InflectGerundAfterPreposition(State& s);
void RewriteHavePossession(State& s, int mode, int& flag);
void BuildPastPassiveWithObject(State& s);
void BuildPresentPassiveWithObject(State& s);
void BuildPerfectParticiple(State& s, int& flag);

// ----- Of-phrases, questions, passives, have rewrites and nationality words --

void InflectGerundAfterEarlierPreposition(State& s);
void BuildThirdPersonPresent(State& s);
void InflectCommaList(State& s, int& flag);
void InflectCoordinatedNouns(State& s, int& flag);
void RewriteHaveQuestion(State& s, int& flag);
void RewriteIAm(State& s, int& flag);
void AttachPossessiveSuffixToNoun(State& s, int& flag);
void InflectNounGenitive(State& s, int slot);
void RewriteLastTime(State& s);
void InflectNounNumber(State& s, int slot);
void RestoreSubjectPronoun(State& s, int& flag);
void RepairNationalityWord(State& s);
void TranslatePossessiveDeterminer(State& s);
void BuildDoQuestion(State& s);
void InflectNounList(State& s, int& flag);
void RewritePerfectProgressive(State& s);
void BuildPresentPassive(State& s);
void BuildPastPassive(State& s);
void BuildPassiveParticiple(State& s);
void BuildPerfectTense(State& s);
void BuildModalQuestion(State& s);
void InflectNounPartitivePlural(State& s);
void JoinNounNoun(State& s);
void RewriteHadHasSubject(State& s);

// ----- Case endings ------------------------------------------------------------

// The Finnish case a waiting English preposition (code "90") calls for, put
// on the noun phrase that ends in the current slot; class 8 afterwards means
// the phrase is finished.
void InflectPrepositionalPhrase(State& s);
// "a" or "ä" for the word in slot T, by the Finnish vowel harmony.
void ChooseHarmonyVowel(State& s, std::u16string& vowel);
// The case ending that the English preposition in slot `prepositionSlot`
// calls for on `word`, and the stem ending the word takes before it.
void FindCaseForPreposition(State& s, std::u16string& word, std::u16string& caseEnding,
                            int& prepositionSlot, std::u16string& stemEnding);

// ----- Verb phrases -------------------------------------------------------------

// The Finnish finite form of the verb phrase that ends in the current slot.
void TranslateVerbPhrase(State& s);

// The sum of the positions of the first "61", "90", "91" and "95" in
// CodeString, looked for at code boundaries; 0 when none occurs.
int FunctionCodePositions(const State& s);

}  // namespace kelvor
