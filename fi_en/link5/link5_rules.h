// The fifth link of the Finnish-to-English rule list, in eight runs of
// ordered rules, and the quantity-noun step one of them calls. Each run
// returns true when one of its rules ended the word; false lets the next run
// go on with the state it left.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor {

// Turns an English quantity noun in the slot before the current noun ("group",
// "part", "a lot") into a phrase ending in " of", or gives the current noun a
// pending "of", and makes the current noun plural. It never ends the word.
void InsertQuantityOf(State& s);

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink5Proc = "RuleLink5";

// Working values of one call of the link that one run of rules computes and
// a later run reads: the slot of the first negation word ("78") and of the
// first auxiliary ("95") in the codes so far, 0 when there is none.
struct Link5Call {
  int NegationPosition = 0;
  int AuxiliaryPosition = 0;
};

// Verb forms after "be" and "have", participle attributes put behind their
// noun, held verbs, the negation verb with "have", the passive and the
// perfect, quantity nouns and "when" clauses.
bool Link5VerbFormRules(State& s, Link5Call& call);
// Hyphenated coordination, do-support in questions, dates, verbal nouns in
// -minen, "is"/"are", "do not"/"does not"/"has not been", capitals, "about".
bool Link5CoordinationDateRules(State& s, Link5Call& call);
// Genitive joins with "'s", "to" infinitives, fixed word senses, partitive
// objects, first-word codes and "could (not) have".
bool Link5GenitiveInfinitiveRules(State& s, Link5Call& call);
// Infinitives, progressives, possessive phrases, clock times, negated
// perfects and the adessive "has".
bool Link5ProgressivePossessionRules(State& s);
// Genitives before postpositions, modal verbs, negated perfects, the past
// adessive "had" and word senses.
bool Link5AdpositionModalRules(State& s);
// Simple past, names and titles, word senses, "to be" phrases, the split of
// "i am"/"we are" and code repairs at punctuation.
bool Link5NameSenseRules(State& s);
// Genitive joins, coordination with "and", numbers, "to" infinitives and
// phrases that share their first word.
bool Link5NumberJoinRules(State& s);
// First-word codes, "must"/"could", agreement of "is"/"were" and verbs,
// "arrest" and the closing "to" infinitives.
bool Link5ClosingRules(State& s);

// ----- Tests and actions the runs share ---------------------------------------

// No negation word among the codes so far.
inline bool Link5NoNegation(const State& s) { return FirstCodeSlot(s, kCodeNegation) == 0; }

// The text begins with a capital / with a small letter (a digit, a mark or
// an empty text counts as both).
inline bool Link5Capital(std::u16string_view t) { return BeginsWithCapital(t); }
inline bool Link5Small(std::u16string_view t) { return NotUpperStart(t); }

// Places the current noun with its modifiers, and tells whether that
// finished the word (the caller then ends it instead of going on).
inline bool Link5PlaceModifierFinished(State& s) {
  PlaceNounModifier(s);
  return WordFinished(s);
}

// Fits the current word to the one before it, and tells whether that
// finished the word.
inline bool Link5LinkFinished(State& s) {
  LinkToPreviousWord(s);
  return WordFinished(s);
}


// The verb in the current slot as a past participle, coded as a verb and
// marked as a participle: the word is finished.
void Link5FinishParticiple(State& s);

// The whole CodeString without its last n codes, then the codes appended.
inline void Link5CutCodes(State& s, int n, std::u16string_view codes) {
  for (int k = 0; k < n; ++k) DropLastCode(s);
  AppendCode(s, codes);
}

}  // namespace fien

}  // namespace kelvor
