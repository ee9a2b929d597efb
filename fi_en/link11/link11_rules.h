// The eleventh link of the Finnish-to-English rule list, in ten runs of
// ordered rules. Each run returns true when one of its rules ended the word,
// which ends the link and the chain for the word.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink11Proc = "RuleLink11";

// The modal verbs that take a bare infinitive and a "not" of their own.
inline constexpr std::u16string_view kLink11Modals = u" can could would should must cannot ";
// The forms of "be" that an auxiliary rule turns into a form of "have".
inline constexpr std::u16string_view kLink11BeForms = u" am is are was were ";

// Entry and first rules: commas after genitives, the third-person -s, "to
// be" phrases, past participles, genitive chains.
bool Link11MergeGenitiveRules(State& s);
// Verb forms, negation of "be" and of modals, perfects after "95",
// coordinated nouns after "0188".
bool Link11VerbNegationRules(State& s);
// Perfects, sentence-final infinitives, "ja"/"tai" coordination, adessive
// possession and pending prepositions.
bool Link11PerfectPrepositionRules(State& s);
// Codes of absorbed words, "have not", "do"/"does" agreement, prepositional
// and genitive noun phrases, held verbs and the infinitive "to".
bool Link11NounPhraseMergeRules(State& s);
// Genitive phrases, possessive pending words, numerals, "per cent",
// coordinated genitives and a noun subject moved before "is"/"are".
bool Link11GenitivePhraseRules(State& s);
// Numerals, "to be", adessive possession, negation handed to modals and
// verbs, passives, postpositions and verb agreement.
bool Link11NumeralNegationRules(State& s);
// Coordinated nouns, capitals, measures, perfect auxiliaries, possessive
// determiners, simple pasts and case-preposition joins.
bool Link11CoordinationPerfectRules(State& s);
// "between" pairs, month phrases, agents, infinitives, years, possessives,
// word classes and bracketed nouns.
bool Link11MonthPossessiveRules(State& s);
// Pronouns against the tracked possessive, "will", do-support, word senses,
// auxiliary and pronoun codes, names and genitive noun phrases.
bool Link11PronounAuxiliaryRules(State& s);
// Quantity nouns, passives after "was"/"were", "of the" genitives, compound
// nouns, "clash", numerals with their nouns and the -ing form.
bool Link11ClosingRules(State& s);

// A noun subject moved in front of the "is ..."/"are ..." phrase in the slot
// before it, the verb agreeing with the noun's number ("dogs are running").
// kHandled when it moved the noun; otherwise it changes nothing.
Finish MoveSubjectBeforeIsAre(State& s);

// ----- Small text edits of the link --------------------------------------

// A slot's words replaced as whole words ("is " never inside "this ").
inline void ReplaceWordsInSlot(State& s, int k, std::u16string_view from, std::u16string_view to) {
  s.setSlot(k, ReplaceWholeWords(s.slot(k), from, to));
}
// The opening `prefix` of a text, which a rule has tested, replaced; the
// same words further on stay.
inline std::u16string ReplaceOpening(std::u16string_view text, std::u16string_view prefix,
                                     std::u16string_view to) {
  if (!StartsWith(text, prefix)) return std::u16string(text);
  return std::u16string(to) + std::u16string(text.substr(prefix.size()));
}
// The closing `suffix` of a text, which a rule has tested, replaced.
inline std::u16string ReplaceClosing(std::u16string_view text, std::u16string_view suffix,
                                     std::u16string_view to) {
  if (!EndsWith(text, suffix)) return std::u16string(text);
  return std::u16string(text.substr(0, text.size() - suffix.size())) + std::u16string(to);
}
// A source token's text equals the headword with "a" or "ä" after it (a
// partitive singular).
inline bool IsPartitiveOfHeadword(const State& s, std::u16string_view token) {
  return !s.Headword.empty() && (token == s.Headword + u"a" || token == s.Headword + u"ä");
}
// The position of the first occurrence of a code in CodeString, at code
// boundaries, 0 when it does not occur; a position names the slot whose code
// it is.
inline int Link11CodePosition(const State& s, std::u16string_view code) {
  return static_cast<int>(FindCode(s, code));
}
// The pending preposition with the joint after it, for a rule that writes
// it in front of a noun after MatchCapitalisationAndPlural: when that call
// found the preposition already at the head of the slot and dropped it, the
// slot gets nothing in front.
inline std::u16string PendingInFront(const State& s, std::u16string_view joint) {
  return s.PendingWord.empty() ? std::u16string() : s.PendingWord + std::u16string(joint);
}
// A comma between two words: written over the separator slot only when it
// is a plain blank, so that no mark the user typed is lost.
inline void CommaBefore(State& s, int separator) {
  if (s.slotAt(separator) == u" ") s.setSlotAt(separator, u", ");
}
// A text that is one of a few phrases (phrases with blanks, which a
// blank-separated list cannot hold).
inline bool IsOneOf(std::u16string_view text, std::initializer_list<std::u16string_view> phrases) {
  for (std::u16string_view p : phrases)
    if (text == p) return true;
  return false;
}
// Whether a code occurs in CodeString at all.
inline bool HasCode(const State& s, std::u16string_view code) { return FindCode(s, code) > 0; }

}  // namespace fien

}  // namespace kelvor
