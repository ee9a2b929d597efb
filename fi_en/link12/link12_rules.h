// The twelfth link of the Finnish-to-English rule list: an opening that codes
// a word by its class alone, then sixteen ordered runs of context rules. Each
// run returns true when one of its rules ended the word.
//
// Rule n of run r is numbered (r + 1) * 100 + n (the opening is 101..); a
// rule made of several inner rules tried in turn numbers its first inner rule
// so and the later ones from (r + 1) * 100 + 61 on.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink12Proc = "RuleLink12";

// The word's code from its class, number, verb form or article.
bool Link12ClassCodeRules(State& s);
// Infinitive markers, possessive suffixes and genitive merges.
bool Link12InfinitiveAndGenitiveRules(State& s);
// Negated perfects, perfect auxiliaries and noun joins.
bool Link12NegatedPerfectRules(State& s);
// Perfect auxiliaries, genitive merges and articles after question words.
bool Link12QuestionArticleRules(State& s);
// Genitive and part-of phrases, number phrases and hyphenated coordination.
bool Link12PartOfAndNumberRules(State& s);
// Fixed phrases, infinitives after modal verbs and noun merges.
bool Link12ModalInfinitiveRules(State& s);
// Perfects, case prepositions, postposition merges and possessives.
bool Link12CasePrepositionRules(State& s);
// Noun-phrase merges, ages and subject pronouns.
bool Link12AgeAndPronounRules(State& s);
// Word fixes, plural agreement and numerals.
bool Link12WordFixRules(State& s);
// Sentence openings, infinitives and perfect auxiliaries.
bool Link12SentenceOpeningRules(State& s);
// Adverbs, capitalised names and noun-phrase merges.
bool Link12AdverbAndNameRules(State& s);
// Quantity words, hyphenated compounds and genitive phrases.
bool Link12QuantityWordRules(State& s);
// Articles, adverb placement and word-sense fixes.
bool Link12AdverbPlacementRules(State& s);
// Verb forms after verbs, noun merges and word senses in context.
bool Link12VerbAfterVerbRules(State& s);
// Verbs after modals, coordination and comparison merges.
bool Link12ComparisonRules(State& s);
// Genitive merges, verb agreement and pending prepositions.
bool Link12AgreementRules(State& s);
// Auxiliary rewrites, pronoun gender and clock times.
bool Link12AuxiliaryRewriteRules(State& s);

// The link's vocabulary.

// A negation code stands anywhere in the sentence so far (looked for at code
// boundaries).
inline bool HasNegationCode(const State& s) { return FindCode(s, kCodeNegation) > 0; }

// The current Finnish word is in its dictionary form (as typed, or lower-cased).
inline bool TokenIsHeadword(const State& s) { return s.token(0) == s.Headword; }
inline bool LowerTokenIsHeadword(const State& s) { return LowerIs(s.token(0), s.Headword); }

// The number a source token begins with.
inline double TokenNumber(const State& s, int k) { return NumericValue(s.token(k)); }

// A word in a blank-framed list, compared lower-cased.
inline bool LowerIn(std::u16string_view list, std::u16string_view word) {
  return IsEntryOf(list, LowerCased(word));
}

}  // namespace kelvor::fien
