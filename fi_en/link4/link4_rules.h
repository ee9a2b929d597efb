// The fourth link of the Finnish-to-English rule list, in eight rule groups.
// Each group function returns true when one of its rules ended the word, which
// ends the whole link; the last group hands an unfinished word to link 5.
#pragma once

#include <string>
#include <string_view>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink4Proc = "RuleLink4";

// Separators, genitive marks, dates, perfect auxiliaries, "liian", numbers
// after "over"/"last", "when the ... has", the negation word and "despite".
bool Link4SeparatorAndDateRules(State& s);
bool Link4NegationAndNumberRules(State& s);
// Phrase merges, comparatives, -ing forms, auxiliaries, ages and verbal nouns.
bool Link4PhraseMergeRules(State& s);
bool Link4AuxiliaryAndAgeRules(State& s);
// Genitive, quantity and prepositional merges; perfects and fixed phrases.
bool Link4GenitiveMergeRules(State& s);
bool Link4PerfectAndPhraseRules(State& s);
// Verb forms, auxiliaries and fixed words; numbers, genitives and noun phrases.
bool Link4VerbFormRules(State& s);
bool Link4NumberAndNounPhraseRules(State& s);
// Merges, negations and participles; auxiliaries, articles and word order.
bool Link4MergeAndNegationRules(State& s);
bool Link4ArticleAndOrderRules(State& s);
// -minen verbal nouns, infinitives, word fixes; participles, coordination,
// negated perfects and when-clauses.
bool Link4InfinitiveRules(State& s);
bool Link4ClauseRules(State& s);
// Genitive nouns, names and articles; possessives, numbers and
// prepositional phrases.
bool Link4NameAndArticleRules(State& s);
bool Link4PossessiveAndNumberRules(State& s);
// Participle clauses, do-support, possession and coordination; negated and
// perfect participles and fixed phrases.
bool Link4DoSupportRules(State& s);
bool Link4ParticipleAndPhraseRules(State& s);

// The first character position of a code in CodeString, at a code boundary;
// 0 when it does not occur.
int Link4CodePosition(const State& s, std::u16string_view code);

// The Finnish negation word at that slot has been said by the current word:
// its slot is emptied and absorbed.
void Link4TakeNegationWord(State& s, int slot);

// The separator after slot i-4 as it stands, to join slot i-4 with the
// words after it without losing a mark there (a closing quote); a single
// blank when the slot is empty.
std::u16string Link4SeparatorAfterFirst(const State& s);

// Joins the current word into slot i - back (2, 4 or 6) with the given text;
// the joined slot becomes current. Finishing keeps that slot's code (the codes
// after it dropped); going on drops its code too.
void Link4FoldBack(State& s, int back, std::u16string_view joined);
void Link4MergeBack(State& s, int back, std::u16string_view joined);

}  // namespace fien

// An English -ing phrase for a Finnish -minen verbal noun in the current
// slot; answers kHandled when it finished the word.
Finish TranslateVerbalNoun(State& s);
// "do"/"does"/"did" held before the verb made to agree with the subject;
// kHandled when it finished the word.
Finish AgreeDoAuxiliary(State& s);

}  // namespace kelvor
