// The fifteenth link of the Finnish-to-English rule list: repairs of the
// English output of the current word and of the words just before it
// (progressive and perfect, "to" before an infinitive, agreement, possessive
// determiners, genitive phrases, adpositions, numbers, held verbs and fixed
// senses). The rules form one ordered first-match list, cut into runs; each
// run returns true when one of its rules ended the word.
//
// Rule n of run r is numbered r * 100 + n; a rule made of several inner
// rules tried in turn numbers its first inner rule so and the later ones
// from r * 100 + 61 on.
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
inline constexpr const char* kLink15Proc = "RuleLink15";

// Run 1: the progressive, object pronouns, perfect participles, joins of
// nouns with the same preposition, do-questions, "has"/"have" agreement and
// a few fixed words.
bool Link15ProgressiveAndPronounRules(State& s);
// Run 1, continued: genitive phrases with "the ... of", "'s" or "'",
// adpositions put in front of their nouns, passive participles and the past
// of "do" in a short question.
bool Link15GenitiveJoinRules(State& s);
// Run 2: genitive phrases with "of the", "to" before infinitives, agreement
// repairs and word-sense repairs.
bool Link15GenitivePhraseRules(State& s);
// Run 2, continued: numbers, pending prepositions put in front of nouns and
// the possessive that first names call for.
bool Link15PrepositionAndNameRules(State& s);
// Run 3: fixed corrections of translations, "to" before infinitives,
// genitive phrases made one slot, prepositions put in front of possessive
// phrases and the participle sub-list.
bool Link15InfinitiveAndGenitiveRules(State& s);
// Run 3, continued: numbers as quantities, the English genitive with "'s",
// past verbs before their "to" phrase and the first word of a sentence.
bool Link15QuantityAndPhraseRules(State& s);
// Run 4: modal phrases, "yhä", possessives after the tracked antecedent,
// agent participles with "by" and a few fixed word pairs.
bool Link15AuxiliaryAndPronounRules(State& s);
// Run 4, continued: quantities, intensifiers joined with what follows them,
// "lasta", "asti", "vastaa" and names after a possessive suffix.
bool Link15QuantityAndIntensifierRules(State& s);
// Run 5: possessive determiners, question auxiliaries, infinitives, dates
// with "päivänä", the past after a noun and numerals joined with their noun.
bool Link15PossessiveAndGenitiveRules(State& s);
// Run 5, continued: "his"/"her" after the tracked possessive, articles after
// "but"/"if", fixed corrections, the -s of verbs and genitives with "'s" or
// "the ... of".
bool Link15TrackedPossessiveAndFixRules(State& s);
// Run 6: phrases put into English order (a prepositional phrase or a
// genitive behind its noun, streets, durations), "were" after a plural
// noun, held verbs and the -massa progressive.
bool Link15PhraseOrderRules(State& s);
// Run 6, continued: "is"/"are" agreement, possessive determiners, numerals
// and fixed corrections.
bool Link15AgreementAndWordFixRules(State& s);
// Run 7: possessive determiners, nouns after prepositions, passives and
// perfects after "does not" or "it is", figures after "well over".
bool Link15PossessiveAndPassiveRules(State& s);
// Run 7, continued: number words, fixed senses, modals after a negation
// word, figures, and words standing at a separator slot.
bool Link15NumberAndSenseRules(State& s);
// Run 8: held verbs, genitive nouns before the current noun, the headword
// restored, first names, "is not" after a negative verb, "to" before verbs
// and Finnish postpositions.
bool Link15HeldVerbAndGenitiveRules(State& s);
// Run 8, continued: "a couple of", case endings after a noun and a verb,
// fixed phrases, "can" after a question word, genitives and an adposition
// put in front of the noun before it.
bool Link15PostpositionAndPhraseRules(State& s);

// The link's vocabulary.

// The English possessive determiners, as a word list.
inline constexpr std::u16string_view kPossessiveDeterminers = u" my your our their his her its ";


// The current Finnish word stands in its dictionary form.
inline bool SourceWordIsHeadword(const State& s) { return s.token(0) == s.Headword; }



// A text with one trailing word removed (" for" from "waiting for"); a text
// that does not end so is returned as it is.
inline std::u16string WithoutTrailing(std::u16string_view text, std::u16string_view tail) {
  if (!EndsWith(text, tail)) return std::u16string(text);
  return Left(text, Len(text) - Len(tail));
}

// The two characters before the last one; a text of fewer than three
// characters is taken whole.
inline std::u16string TwoBeforeLast(std::u16string_view t) {
  return Len(t) < 3 ? std::u16string(t) : Mid(t, Len(t) - 2, 2);
}

}  // namespace kelvor::fien
