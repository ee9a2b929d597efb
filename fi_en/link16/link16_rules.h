// The sixteenth link of the Finnish-to-English rule list: genitive joins,
// negation and perfect auxiliaries, agreement of verbs and reflexives with
// their subjects, "being" phrases and coordinations with "ja", run as ordered
// groups. Each group returns true when one of its rules ended the word.
//
// Rule n of group g is numbered g * 100 + n (the opening group is 101..,
// the word-sense and being-phrase group 201.., then 401.., 501.., 601..,
// 701.., 801.., 1001..); a rule made of several inner rules tried in turn
// numbers its first inner rule so and the later ones from g * 100 + 61 on.
// The two sub-rules number their cases 1, 2, 3 ... under their own names.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The procedure names the rules of the link and its sub-rules fire under.
inline constexpr const char* kLink16Proc = "RuleLink16";
inline constexpr const char* kMergeBeingPhraseProc = "MergeBeingPhrase";
inline constexpr const char* kMergeAndPhraseAheadProc = "MergeAndPhraseAhead";

// Commas before verbs, fixed phrases, genitive joins, verb agreement and
// negation (the first half of the opening group).
bool Link16OpeningRules(State& s);
// Past questions, reflexives for a plural antecedent, negated perfects, word
// senses and adpositions moved in front of their noun.
bool Link16ReflexiveAndAdpositionRules(State& s);
// Genitives after verbs, word senses, sentence-opening numbers, verb
// coordination looked up ahead, numeral phrases and participles.
bool Link16WordSenseAndParticipleRules(State& s);
// Reflexives by the tracked possessive, held phrase verbs, "still", genitive
// phrases, "does not" and the being-phrase merges.
bool Link16GenitiveAndBeingPhraseRules(State& s);
// Merges into a slot that already carries the word's preposition, possessive
// or coordination, perfects after auxiliaries and a few word senses.
bool Link16MergeAndNegationRules(State& s);
// Numbers after auxiliaries, held verbs after their object, coordinated
// genitives and an earlier Finnish negative verb given to the auxiliary.
bool Link16AuxiliaryAndNegativeVerbRules(State& s);
// Modifiers, possessives, numbers and "and"/"or" joined to the slot before,
// and the slots around "to be " and "to have " phrases recoded.
bool Link16ModifierMergeRules(State& s);
// Word senses from the Finnish words, articles dropped from modifiers,
// modifiers joined with their noun and past participles after "has"/"have".
bool Link16ArticleAndParticipleRules(State& s);
// Articles after forms of "be", do-support with held verbs, passive " by"
// phrases, genitives with "to be" phrases and number words.
bool Link16ArticleAndHeldVerbRules(State& s);
// Months with their day or year, the possessive "-lla on" as "has", "her"
// for a female possessor and genitives joined with postpositions.
bool Link16MonthAndPossessionRules(State& s);
// Auxiliaries agreeing with subject and verb form, number words making the
// next noun plural and the tracked possessive from "woman".
bool Link16AgreementRules(State& s);
// Genitives joined with the words around them, pending possessives placed
// and the first word of a sentence given its preposition and code.
bool Link16GenitiveAndFirstWordRules(State& s);
// Degree words joined with what follows them, genitive marks, perfects after
// auxiliaries and the hyphenated coordination "X- ja Y".
bool Link16DegreeWordRules(State& s);
// Modal verbs, numerals, previous nouns recoded and the pending preposition
// placed in front of its noun.
bool Link16NumeralAndPrepositionRules(State& s);
// Genitive nouns joined with the word after them, pending prepositions in
// front of genitive phrases and the genitive mark around possessive suffixes.
bool Link16GenitiveJoinRules(State& s);
// Participle clauses, "the" before one-word genitives, do-support with held
// verbs and the perfects of "be" before participles.
bool Link16ClosingVerbRules(State& s);

// An attribute phrase "<prepositional phrase> being <head>" becomes "<head>
// <prepositional phrase>". Answers kHandled when it consumed the current
// word.
Finish MergeBeingPhrase(State& s);

// "X- ja Y": Y, two words on, is translated and joined to X's slot as
// "X ja Y", and "ja" and Y are consumed. Leaves no trace when Y is unknown.
void MergeAndPhraseAhead(State& s);

// The vocabulary of the link.

// The genitive of slot -2 joined with the current word: "house's roof", or
// "houses' roof" after a plural.
inline std::u16string JoinedGenitive(const State& s) {
  return s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s") + u" " + s.slot(0);
}


}  // namespace kelvor::fien
