// The fourteenth link of the Finnish-to-English rule list: ordered runs of
// context rules over the current word, the slots before it and the source
// words around it. Each run returns true when one of its rules ended the
// word; when none did, the link hands the word to link 15.
//
// Rule n of run r is numbered r * 100 + n (the first run's rules are
// 101..); a rule made of several inner rules tried in turn numbers its first
// inner rule so and the later ones from r * 100 + 61 on.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink14Proc = "RuleLink14";

// Values that one rule of the link computes and later rules of the same
// call read; every call starts with them at 0.
struct Link14Locals {
  // 1 when the previous output word is a noun in the genitive, 0 when it is
  // a noun that is not (left at 0 when the previous word is no noun).
  int genitive_before = 0;
  // 1 for a verb after a genitive whose Finnish form ends in a long vowel
  // ("-aa", "-ää"): a present form, which is no sentence-final past verb.
  int double_vowel_verb = 0;
  // 1 when a number follows a subject pronoun.
  int number_after_pronoun = 0;
};

// "not", hyphenated coordination, "ago", questions opening with "does",
// copula agreement, coordination merges and untranslated words.
bool Link14NegationAndAgoRules(State& s, Link14Locals& l);
// Roman numerals, pending prepositions, -ing forms, the sentence-final verb
// after its object, "is being", question "will", numbers and participles.
bool Link14FinalVerbAndQuestionRules(State& s, Link14Locals& l);
// Numerals, possessive suffixes, the first word's code, fixed words and the
// tracked possessive.
bool Link14NumeralAndPossessiveRules(State& s, Link14Locals& l);
// Perfects after "be"/"have", numeral openings, repeated prepositions,
// "is"/"are" after plurals and coordinations under one preposition.
bool Link14PerfectAndCoordinationRules(State& s, Link14Locals& l);
// Participles before their phrase, numbers with prepositions, nouns before
// postpositions, the tracked possessive and numeral phrases.
bool Link14ParticipleAndNumberRules(State& s, Link14Locals& l);
// Held verbs, "vuoteen", extended prepositions, "Se" openings, sentence-
// final verbs before their phrase, adverbs in -sti and adessive possession.
bool Link14HeldVerbAndPossessionRules(State& s, Link14Locals& l);
// Fixed words, "it is" before a final "on", nouns sharing a preposition and
// the first participle patterns.
bool Link14FixedWordAndSharedPrepositionRules(State& s, Link14Locals& l);
// "niitä" as "them", numbers with a preposition, two-word names, "own"/
// "last" after a possessive, "do"/"does", he/his as she/her and the article
// of a noun after an auxiliary.
bool Link14NumberAndAuxiliaryRules(State& s, Link14Locals& l);
// Capitalised genitive names, possessive and preposition words waiting in
// the pending word, verbs after negations and auxiliaries, do-support.
bool Link14GenitiveNameRules(State& s, Link14Locals& l);
// Noun-phrase merges, genitive marks and nouns coordinated past "ja",
// "tai" or "vai".
bool Link14NounPhraseRules(State& s, Link14Locals& l);
// Prepositional phrases behind their noun, participles with " by", the
// pending preposition before names and the case ending the next word reads.
bool Link14PhraseOrderRules(State& s);
// Phrases moved behind their noun, perfect and pluperfect auxiliaries, "do"
// questions, subject pronouns, numbers joined to their noun and the
// progressive for a noun and a present verb.
bool Link14PhraseMoveRules(State& s, Link14Locals& l);
// The closing rules: possessives before plural nouns, perfect auxiliaries,
// held verbs behind their object, word senses and an "is" split out.
bool Link14ClosingRules(State& s, Link14Locals& l);

// Joins the noun after a following "ja"/"tai"/"vai" into the current slot
// when the look-ahead finds a noun there (or nothing, for a name), moving
// the source past it; a rejected word leaves no trace.
void LookAheadPastConjunction(State& s);

// The previous word placed again with its modifiers, and then joined by the
// pending words and the current word's text: "in" and then "in the middle
// of" give "in the middle of the city centre". The current word is finished
// in the previous word's slot, which keeps one code.
void PlacePreviousWithPending(State& s, std::u16string pending);

// The link's vocabulary.

// Slot k is "and" or "or".
inline bool IsConjunctionSlot(const State& s, int k) { return IsEntryOf(u" and or ", s.slot(k)); }

// The number a slot or source token begins with.
inline double SlotNumber(const State& s, int k) { return NumericValue(s.slot(k)); }
inline double TokenNumber(const State& s, int k) { return NumericValue(s.token(k)); }

// A text begins upper-case (its first character equals its upper-case form)
// or lower-case; a digit, a sign or an empty text passes both.
inline bool BeginsUpper(std::u16string_view t) { return BeginsWithCapital(t); }
inline bool BeginsLower(std::u16string_view t) { return NotUpperStart(t); }

// No word follows the current one in the sentence.
inline bool LastWordOfSentence(const State& s) { return s.SourceIndex + 2 >= s.SourceTokenCount; }

// A plain noun of the sentence: class below 3, no pending word, no genitive.
inline bool PlainNoun(const State& s) {
  return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0;
}

// The possessive determiners.
inline constexpr char16_t kPossessives[] = u" my your our their his her its ";

}  // namespace kelvor::fien
