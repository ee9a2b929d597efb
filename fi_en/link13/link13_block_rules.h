// The inner block of link 13, in its stretches of ordered rules, and the
// sub-rules only the block calls. Each stretch returns true when the block
// is to return to link 13: a rule of it finished the word, or a sub-rule it
// called reported that it did. Link 13 then ends the word.
#pragma once

#include <string_view>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// An accusative personal pronoun in the slot two back becomes the subject of
// the current verb: "him" gives "he was" before a verb form, "he" before a
// verb in its dictionary form.
void RewritePronounAsPastSubject(State& s);
// A question word, an adessive noun and "on" ("Mitä autolla on?") become a
// question with "does"/"do" and "have"; the "on" is consumed. Answers
// kHandled when it built the question, otherwise kGoOn.
Finish BuildWhatDoesHaveQuestion(State& s);
// A first name followed by a capitalised word: the surname joined into the
// name's slot when the dictionary gives it as itself, otherwise the lookup
// taken back. Answers kHandled when it finished the first name, otherwise
// kGoOn.
Finish JoinPersonName(State& s);

namespace fien {

inline constexpr const char* kLink13BlockProc = "RuleLink13Block";

// What one call of the block works with besides the shared state.
struct Link13BlockCall {
  // The character position in CodeString of the first negation code "78"
  // when the block was entered (at a code boundary); 0 when there is none.
  // The negation rules empty the slot it names.
  int NegationSlot = 0;
};

// The passive "by", verb number and infinitives, participles made modifiers,
// prepositional merges, capitals, continuous forms.
bool Link13BlockOpeningRules(State& s, Link13BlockCall& call);
// Modal verbs, articles, participle clauses, word senses, names and first
// names.
bool Link13BlockNameRules(State& s, Link13BlockCall& call);
// Capitals, infinitives, perfect auxiliaries, articles, comparatives and
// merges.
bool Link13BlockAuxiliaryRules(State& s, Link13BlockCall& call);
// Fighting words, the placed negation, numbers and pronoun subjects.
bool Link13BlockNegationRules(State& s, Link13BlockCall& call);
// Noun sequences, verb agreement and preposition phrases.
bool Link13BlockNounSequenceRules(State& s, Link13BlockCall& call);
// Prepositions, "have" phrases, articles and coordination.
bool Link13BlockCoordinationRules(State& s, Link13BlockCall& call);
// Genitive joins and verb fixes.
bool Link13BlockGenitiveRules(State& s, Link13BlockCall& call);
// Word senses, possessives and the block's last rules.
bool Link13BlockClosingRules(State& s, Link13BlockCall& call);

// The first character of the text equals its upper-case form; an empty
// text has no first character and does not.
bool CapitalFirst(std::u16string_view t);
// The first character of the text equals its lower-case form; false for an
// empty text.
bool LowerFirstChar(std::u16string_view t);
// The mark (2 wide) or the marks (4 or 6 wide) from the slot k away on.
inline bool MarkIs(const State& s, int k, std::u16string_view mark) { return s.mark(k) == mark; }
inline bool MarksAre(const State& s, int k, std::u16string_view marks) {
  return s.mark(k, static_cast<int>(marks.size())) == marks;
}
}  // namespace fien
}  // namespace kelvor
