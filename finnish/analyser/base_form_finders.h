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

#include "lexicon/lookup.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor {

// LookUpWord on LookupKey, but only when the key stands in the user database
// or in its dictionary block, so that a guessed candidate costs a search.
void LookUpIfPresent(State& s);
// The test LookUpIfPresent makes before it looks up: selects the key's
// block (the key loses what the block selection trims off it) and tells
// whether the key stands in the user database or in that block.
bool KeyIsPresent(State& s);

// Tries LookupKey as a guessed candidate (LookUpIfPresent): a reading that
// `refused` rejects is undone as if never looked up. True when a reading
// stays. A miss keeps what the lookup left (the cleared entry record, the
// stem key tried).
template <typename Refused>
bool LookUpUnlessRefused(State& s, Refused&& refused) {
  s.FoundFlag = 0;
  const std::u16string& key = s.LookupKey;
  if (key.empty() || key.front() <= u' ' || key.back() == u' ') {
    // The block selection may trim the key: the trial keeps it as it was.
    Trial trial(s);
    LookUpIfPresent(s);
    if (s.FoundFlag > 0 && refused()) trial.Undo();
    return s.FoundFlag > 0;
  }
  // Most candidates are not in the dictionary; for a plain key the presence
  // test changes nothing the trial keeps, so the trial begins after it.
  if (!KeyIsPresent(s)) return false;
  Trial trial(s);
  LookUpWord(s, 0, u"");
  if (s.FoundFlag > 0 && refused()) trial.Undo();
  return s.FoundFlag > 0;
}

void FindVerbBaseForm(State& s, int VerbType, int StripCount, const std::u16string& Ending);
void FindNounBaseForm(State& s, int NounType, int StripCount, const std::u16string& Ending);

// While one lives (the word-form analyser opens one for each word it
// analyses), a base-form search asked again with the same key, form type,
// cut and ending, at the same source word and output slot, that found
// nothing the first time having made only plain misses (see LookupTally)
// is not made again: what it left (no find, the last stem key tried, the
// block last selected) is given back, and the rules that fired on the way
// are reported again, so that a trace and the rule counts read as if it had
// been made. Such a search read nothing but its key and the dictionary,
// which do not change while the word is analysed. Not used with a user
// database, nor for English keys.
class BaseFormMisses {
 public:
  explicit BaseFormMisses(State& s);
  ~BaseFormMisses();
  BaseFormMisses(const BaseFormMisses&) = delete;
  BaseFormMisses& operator=(const BaseFormMisses&) = delete;

 private:
  State& s_;
};
// Base forms behind the common genitive shapes (-sen, -jen, -ksen, -s, -in).
void TryGenitiveBaseForms(State& s);

// A word that is the present stem of a verb: the connegative after a
// negation word ("ei kerro") or the imperative ("kerro"). The verb table's
// present stems name the infinitive behind the stem ("kerro" kertoa). True
// when a verb was found.
bool FindVerbOfPresentStem(State& s);
// A finite verb form the ending rules missed: the simple past ("kävi",
// "arveli", "näkivät"), the past passive ("kerrottiin") and the present in
// any person ("arvelee", "neuvoo", "puhkeavat"), through the verb table's
// past, past passive and present stem endings. True when a verb was found.
bool FindVerbOfFiniteForm(State& s);
// The simple past in the first or second person ("asuin", "luit",
// "istuimme", "soititte"), through the verb table's past: the verb with
// VerbForm 1 and the person's English subject in PendingWord. True when a
// verb was found.
bool FindVerbOfPastPersonForm(State& s);
// The present in the first or second person ("tunnen", "lähdet",
// "annamme", "tunnette"), through the verb table's present stems in either
// grade: the verb with VerbForm 0 and the person's English subject in
// PendingWord. True when a verb was found.
bool FindVerbOfPresentPersonForm(State& s);
// A form of a verb in -eta/-etä whose stem contracts to -ene- ("paheta":
// "pahenee", "paheni"), its stem in the strong grade where the infinitive
// has the weak one ("lämmetä": "lämpeni", "seljetä": "selkeni"): the past
// in any person ("pahenivat", "pahenin") or the present ("pahenevat",
// "pahenen"). The verb is kept only when the paradigm generator gives it
// that very form, so that a verb in -eta of another type ("kivetä": kivesi)
// does not take a noun's possessive ("kiveni"). True when found: the verb
// with VerbForm 1 for a past, 0 for a present, and the person's English
// subject in PendingWord.
bool FindContractedVerbOfForm(State& s);
// A comparative or superlative of an adjective in any case ("halvempaa",
// "pidemmän", "kalleimman", "suurin") or an adverb in -sti ("oudosti"): the
// adjective behind the stem, found through the genitive table, and its
// English degree form ("cheaper", "longest", "strangely"). True when found.
bool AnalyseDegreeForm(State& s);
// A noun or adjective in a plural or singular form no ending rule read
// ("tehtaista", "hirveää", "valmiit", "hyödykkeisiin"): the candidate base
// forms behind the stems its possible endings leave, kept when the dictionary
// has the word as a noun or modifier and the paradigm generator gives it that
// very form; the English plural and the case's preposition follow the form.
bool FindWordOfInflectedForm(State& s);
// The readers above, in turn, on LookupKey, for a word that the ending rules
// and the compound splitter left unknown; true when one of them read it
// (LookupKey is then as that reader left it, else as it was).
bool ReadFormOfUnknownWord(State& s);

}  // namespace kelvor
