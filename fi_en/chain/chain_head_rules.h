// The rule groups of the head of the Finnish-to-English rule list, in the
// order in which the head runs them. Each group runs its rules in order and
// returns true when one of them stopped the list for the word (the word is
// then finished); false lets the next group run on the state it left.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor::fien {

// The procedure name the head's rules fire under.
inline constexpr const char* kHeadProc = "RuleChainHead";

// Whether a typed Finnish word ends as an active past participle does
// ("käynyt", "tullut"): a dictionary reading of it is a participle even
// where the reading is coded as a plain verb.
inline bool ActivePastParticipleForm(std::u16string_view typed) {
  return EndingInList(u" nut nyt lut lyt rut ryt sut syt ", LowerCased(typed), 3);
}

// The per-word settings before the first rule: trimmed slot, cleared flags,
// the missing code of a previous word, the tracked possessive, the word as
// typed and its adessive "on".
void OpenChainHead(State& s);
// The separator after the current word opens a bracket that closes right
// before a postposition ("komission (EU) mukaan").
bool BracketBeforePostpositionFollows(const State& s);
// The separator at `open` opens a bracket that closes right before a
// postposition; BracketBeforePostpositionFollows: the one after the current
// word does, OpensBracketBeforePostposition: the one before it.
bool BracketBeforePostpositionAt(const State& s, int open);
// A source word that ends as a genitive does, or an abbreviation whose
// ending the abbreviation reader took off ("YK:n" read as "YK").
bool EndsAsGenitive(std::u16string_view word);
bool OpensBracketBeforePostposition(const State& s);

// A means of transport or payment with its preposition and no article, and
// a span of time after the verb as an English "for" phrase.
bool MeansAndDurationRules(State& s);
// Verb senses that the construction tells apart ("lainata": borrow, lend).
bool ConstructionSenseRules(State& s);
// Where a thing is put or left, and a demonstrative in a local case before
// its noun.
bool PlacePhraseRules(State& s);
// Partitive pronouns, fixed phrases, the tracked possessive, slot alignment
// and the classes of pronouns, determiners and forms of "be".
bool WordClassRules(State& s);
// The word after a given name or a title as a surname in its base form; it
// finishes no word, and runs before the other rules.
void SurnameAfterNameOrTitle(State& s);
// Titles, infinitives after a noun, two-word names and genitive phrases.
bool NameAndGenitiveRules(State& s);
// Perception verbs, verbal nouns before their object, genitive folds, plural
// verbs, and the participle-clause and wh-question sub-lists.
bool VerbalNounRules(State& s);
// Held verbs, quantity nouns with " of ", -va participles, "teekö"/"teikö"
// and coordinated genitives.
bool QuantityAndHeldVerbRules(State& s);
// Fixed words and phrases, complements further on in the sentence, a
// sentence-initial "to have" or "in addition to", a year and its number.
bool FixedWordRules(State& s);
// Number and genitive classes, the tracked possessive, capitals and fixed
// adpositions.
bool ClassSettingRules(State& s);
// Hyphenated pairs, comparatives after "entistä", capitalised genitive
// names, "still"/"often" after "is"/"are", a number after "over".
bool PairAndAdverbRules(State& s);
// Two nouns sharing a preposition, abbreviations in parentheses, genitives
// joined with "'s", articles after "is"/"was", "to be" words linked to the
// word before.
bool NounPairRules(State& s);
// Names with a pending preposition, degree words, partitive articles,
// comparisons with "than", years and titled names.
bool DegreeAndPartitiveRules(State& s);
// Plural agreement, participle attributes, time adverbs next to the verb;
// names written as two words, possessives with "'s", numerals with their
// genitive noun, coordinated genitives.
bool AgreementAndMergeRules(State& s);
// "meidät"/"kannattaa" before a verb, "for" + -ing, plurals after "hundreds
// of", comparatives with "than", the tracked possessive before an object,
// translatives.
bool RewriteAndComparativeRules(State& s);
// Passive participles as modifiers, possessive determiners, numbers joined
// by "and", "-ly" adverbs; the perfect passive, the negation of an
// auxiliary or participle, titles before a name, "to" + verb.
bool ParticipleAndNegationRules(State& s);
// "with" for "on", hyphenated coordinations, verbs before their genitive
// object, "anti-" prefixes, gerund phrases from verbal nouns.
bool CoordinationAndVerbalNounRules(State& s);
// Past tenses, "and not"/"that not" split into a word and a negation slot,
// numbers and names; word senses, coordination with "ja", clause
// reordering, months with their day, "not" moved onto a modal.
bool NegationSplitAndSenseRules(State& s);
// Marks around participles, "but not", object-verb-subject clauses in
// English order, capitalised name parts, "also" before the verb, fixed
// senses.
bool ClauseOrderAndNameRules(State& s);
// Word senses, past tenses, given names, the classes and flags later links
// rely on; the copula, obligation and perfect tenses.
bool SenseAndPerfectRules(State& s);
// The closing rules: adpositions after a noun, number words, clause ends,
// split "do not", the negation of an earlier negative verb, titles.
bool ClosingRules(State& s);

// Builds the English negation of an earlier Finnish negative verb (code
// "78") around the current verb and retires the negative verb's slot; flag
// 1 when it finished the word.
Finish PlaceNegation(State& s);

// The word order of a wh-question ("what", "where" ... + noun + auxiliary):
// finishes an auxiliary after the question word and noun (flag 1), or moves
// the auxiliary before the noun with "the" when a verb follows it, "be"
// turned into "have" (flag 0, the word goes on).
Finish FixWhQuestionAuxiliary(State& s);

}  // namespace kelvor::fien
