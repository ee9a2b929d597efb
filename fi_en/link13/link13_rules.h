// The thirteenth link of the Finnish-to-English rule list: ordered runs of
// context rules (comma and genitive joins, infinitives, perfects, names and
// numbers), the inner block half-way, then link 14. Each run returns true when
// one of its rules ended the word.
//
// Rule n of the k-th section is numbered k * 100 + n (the opening is 101..,
// the name and number rules 1201..); a rule made of several inner rules tried
// in turn numbers its first inner rule so and the later ones from
// k * 100 + 61 on.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink13Proc = "RuleLink13";

// Comma joins, modal and infinitive forms, the first word's code.
bool Link13OpeningRules(State& s);
// Genitive phrases, "do" to "have", -ly adverbs and a few word senses.
bool Link13GenitivePhraseRules(State& s);
// Hyphenated coordination, adverbs, case prepositions and genitive joins.
bool Link13HyphenAndGenitiveJoinRules(State& s);
// Names, thousands groups, fixed constructions, gender words, infinitives.
bool Link13NameAndNumberRules(State& s);
// "to" before base-form verbs, participle openings, "when" clauses and
// possessive joins.
bool Link13InfinitiveAndParticipleRules(State& s);
// Word senses by neighbouring words and numbers, genitive and "'s" joins.
bool Link13WordSenseAndGenitiveRules(State& s);
// Prepositional phrases behind their nouns, number joins, negated perfects
// with "no", agreement of "be".
bool Link13PhraseMergeRules(State& s);
// Word senses, negated perfects with "not", the final "is" split off.
bool Link13NegatedPerfectAndBeRules(State& s);
// Genitive openings, coordinated and genitive joins, passives in -iin.
bool Link13GenitiveOpeningRules(State& s);
// Verb forms after separators and verbs, negation, participles, "would".
bool Link13VerbFormRules(State& s);
// The state the inner block reads, the block itself and the rules right
// after it: pronoun subjects, passives, perfects and phrase joins.
bool Link13InnerBlockAndPassiveRules(State& s);
// The small word fixes that run twice, the intensifier join between the
// runs, and the section's closing fixes.
bool Link13WordFixRules(State& s);
// Agreement of "be" with pronouns, genitive flags, modifier joins,
// participle clauses, finished phrases.
bool Link13BeAgreementRules(State& s);
// Genitive pairs, "by" participles, word senses, the auxiliary before a
// comma.
bool Link13GenitivePairAndSenseRules(State& s);
// Negated "be" before a participle, "has"/"have" and "not" split into slots
// of their own, agreement of "be" after a noun, dropped words.
bool Link13ClauseAndNegationRules(State& s);
// The closing rules: negation of a verb, genitive and verbal-noun joins,
// noun-and-noun coordination.
bool Link13ClosingRules(State& s);

// The link's vocabulary.

// Capitalised: the first character is unchanged by upper-casing (a capital,
// a digit, a mark; the empty text too).
// Begins in lower case: the first character is unchanged by lower-casing.
inline bool BeginsLower(std::u16string_view t) { return NotUpperStart(t); }

// Slot -2, the separator after it and the current slot joined into slot -2.
inline std::u16string JoinedWithPrevious(const State& s) {
  return s.slot(-2) + s.slot(-1) + s.slot(0);
}

// The number a text begins with is above 0.
inline bool BeginsWithPositiveNumber(std::u16string_view t) { return NumericValue(t) > 0; }

// The last three letters of the word are a Finnish third-person plural
// verb ending.
inline bool PluralVerbEnding(std::u16string_view word) {
  return LastLettersIn(u" vat vät ", word, 3);
}

}  // namespace kelvor::fien
