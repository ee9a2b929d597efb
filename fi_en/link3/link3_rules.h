// The third link of the Finnish-to-English rule list and its inner block, as
// ordered runs of rules. Each run returns true when one of its rules ended
// the word (for the block: when the block returns, finished or left).
#pragma once

#include <string>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure names the rules fire under.
inline constexpr const char* kLink3Proc = "RuleLink3";
inline constexpr const char* kLink3BlockProc = "RuleLink3Block";
inline constexpr const char* kPrependArticleProc = "PrependArticleToSlot";

// Link 3, in the order the link runs them.
// "without", "is not", genitive plurals, joins of adverbs, numbers and names,
// "between", fixed words and clock times.
bool Link3OpeningRules(State& s);
// Fixed phrases, object pronouns, quantities, "and" and noun pairs.
bool Link3NumberPronounRules(State& s);
// Noun joins, -ing forms, "to" phrases, genitive adpositions and the
// participle clauses.
bool Link3NounJoinRules(State& s);
// Negation carried by an earlier word, coordination, fixed phrases, the inner
// block and the capitals of names.
bool Link3NegationRules(State& s);
// Noun merges, word fixes, held verbs and pending prepositions.
bool Link3MergeFixRules(State& s);
// Time phrases, verb agreement, possessive joins, clause breaks, held verbs.
bool Link3TimeAgreementRules(State& s);
// Present-tense agreement, adessive negation, noun merges, gendered pronouns.
bool Link3AdessiveGenderRules(State& s);
// Perfects, case prepositions, numerals, dates and fixed phrases.
bool Link3PerfectDateRules(State& s);
// Agreement, genitive joins and word senses.
bool Link3GenitiveSenseRules(State& s);
// Clock times, coordination and auxiliaries.
bool Link3ClockAuxiliaryRules(State& s);
// Genitive modifiers, case prepositions and verb subjects.
bool Link3SubjectRules(State& s);
// The closing rules: word classes, possession, coordination.
bool Link3ClosingRules(State& s);

// The inner block, in the order it runs them. Each answers kHandled when a
// rule of it ended the word, kLeave when a rule stopped the block without
// that (the link goes on), kGoOn when none stopped it.
Finish Link3BlockOpeningRules(State& s);
Finish Link3BlockPrepositionRules(State& s);
Finish Link3BlockTitleRules(State& s);
Finish Link3BlockEndRules(State& s);

}  // namespace fien

// Puts "a ", "an " or "the " in front of the text of an output slot, or
// leaves it without an article, by the current word's state, the slot's
// first letters and the nouns already given one in this run
// (MentionedNouns, which it extends).
void PrependArticleToSlot(State& s, std::u16string& slot);

}  // namespace kelvor
