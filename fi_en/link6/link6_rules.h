// The sixth link of the Finnish-to-English rule list, in eight runs of
// ordered rules, and the two sub-rules it calls: the noun coordination with
// "and"/"or" and the merge of a possessive phrase into the previous slot.
// Each run returns true when one of its rules ended the word.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink6Proc = "RuleLink6";

// Negated passives and perfects, first mentions and their article, verb
// particles ahead, coordination, fixed senses and the "'s" possessive.
bool Link6NegationMentionRules(State& s);
// Infinitives, perfects, progressives, genitive names and fixed senses.
bool Link6InfinitivePerfectRules(State& s);
// Genitive joins, possessives, articles and verb pairs.
bool Link6GenitivePossessiveRules(State& s);
// Prepositional phrases, word fixes, negation and auxiliaries.
bool Link6PrepositionNegationRules(State& s);
// Participle attributes, genitive joins, quantities and word senses.
bool Link6ParticipleQuantityRules(State& s);
// Names, comparatives, dates, held verbs and the article after a verb.
bool Link6NameDateRules(State& s);
// Articles, genitive joins, word senses and hyphenated coordination.
bool Link6ArticleHyphenRules(State& s);
// Merges, participles, coordination and the closing rules.
bool Link6MergeClosingRules(State& s);

}  // namespace fien

// Finishes a noun of an "and"/"or" coordination: a following "ja"/"tai" is
// consumed into " and"/" or" (the word is finished: kHandled), a noun
// after a written conjunction is merged into it (the merged slot goes on as
// the current word), and two prepositional phrases around "and"/"or" are
// joined.
Finish TranslateNounCoordination(State& s);

// Folds a current slot that repeats the previous word's preposition before a
// possessive determiner ("in his" + "house") into the previous slot; the
// repeated preposition is removed from the current slot in any case.
// Answers kHandled when it folded the word.
Finish MergePossessivePhrase(State& s);

}  // namespace kelvor
