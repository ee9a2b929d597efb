// The rule groups of the last English-to-Finnish stage, in the order in
// which the stage runs them, and the actions they share. A group that can
// finish the word returns true when one of its rules did (the stage then
// ends for the word); the others only adjust the state for the rules after
// them.
//
// Every word's rules start with CodeString one code short of the current
// slot (its length is TargetIndex - 1). A merge into the previous slot drops
// that slot's code, so the merged slot is coded as the current word; a fold
// keeps it, and the word is then finished.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "english/dialogue_tags.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_actions.h"
#include "state/state.h"

namespace kelvor::enfi {

// The procedure name the stage's rules fire under.
inline constexpr const char* kStage3Proc = "EnglishFinnishRules3";

// ----- Shared tests and actions ---------------------------------------------

// A question that opens with "do", "does" or "did" as its first output word
// ("Do you speak English?").
inline bool OpensDoQuestion(const State& s) {
  return s.sentenceIsQuestion() && IsEntryOf(u" do does did ", LowerCased(s.tokenAt(1))) && s.slotAt(1) == u"tehdä";
}
// The word opens a dialogue tag: its output slot follows a separator that
// closes with a comma the quoted clause that opened the sentence ('"We went
// home," she said.', '"...", the boy said', an article left out between
// them).
inline bool OpensDialogueTag(const State& s) { return ClosesOpeningQuotation(s, s.slot(-1), s.SourceIndex); }
// The source word ends in the possessive "'s".
inline bool HasPossessiveS(std::u16string_view word) { return EndsWith(word, u"'s"); }

// Two slots after the word, a blank separator then text: the word moves on
// to the new slot (the caller codes the slot left behind).
inline void InsertAfter(State& s, std::u16string_view text) {
  s.appendSlot(u" ");
  s.appendSlot(text);
}
// Slots T + k1 and T + k2 exchange their texts.
inline void SwapSlotsRel(State& s, int k1, int k2) {
  const std::u16string first = s.slot(k1);
  s.setSlot(k1, s.slot(k2));
  s.setSlot(k2, first);
}

// Form k of a Finnish word in the noun (verb) paradigm: the word without its
// last CutCount letters, then ending k. A word shorter than the letters to
// cut is given back unchanged.
std::u16string NounForm(State& s, std::u16string_view word, int k);
std::u16string VerbFormOf(State& s, std::u16string_view word, int k);
// The current word as its verb-paradigm form 3, the past passive
// participle, read as a modifier in no verb form of its own.
inline void InflectAsPassiveParticipleModifier(State& s) {
  SetCur(s, VerbFormOf(s, Cur(s), 3));
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
}
// The current word, the form `k` of its noun paradigm, folded after a blank
// into the slot before it, which is then coded `code` (a plural noun after
// an adjective in the partitive plural: "uusia" + "kirjoja").
inline bool FinishFoldedInNounForm(State& s, int k, std::u16string_view code) {
  FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), k));
  SetCodeAt(s, s.TargetIndex, code);
  return true;
}
// The word after BuildFinnishParadigm ran on it, without its last CutCount
// letters (the word itself when too short).
std::u16string StemOf(const State& s, std::u16string_view word);
// "a" when the last letter of text is "a" (or the text is empty), else "ä":
// the vowel an ending takes after that text.
inline std::u16string_view BackOrFront(std::u16string_view text) {
  return text.empty() || EndsWith(text, u"a") ? u"a" : u"ä";
}

// ----- The rule groups, in order ---------------------------------------------

// Subject-and-auxiliary headwords split, verb merges, numerals and objects.
bool HeadwordAndMergeRules(State& s);
// Word-sense corrections, pronoun cases and the possessive "'s".
bool SenseAndPronounRules(State& s);
// Auxiliaries, case prepositions handed on and possessive suffixes.
void AuxiliaryAndPrepositionRules(State& s);
// Capitalised names, verb moves, inserted "to" slots, verb-form fixes.
bool NameAndVerbMoveRules(State& s);
// Verb forms after nouns, small-word senses and -minen genitives.
void VerbAfterNounRules(State& s);
// Verbs after "kun", "olevan" and "tulla"; genitive phrases with "'s".
bool KunAndGenitiveRules(State& s);
// Perfect and going-to auxiliaries, verbal nouns, "kanssa".
void PerfectAndGoingToRules(State& s);
// Postposition phrases, time spans, names and perfect verb forms.
bool PostpositionPhraseRules(State& s);
// Participles as modifiers, copulas and leftover prepositions.
void ParticipleAndCopulaRules(State& s);
// Word senses, name phrases and -ing forms.
void SenseNameAndIngRules(State& s);
// The word realigned on the slot after the last code; its class noted.
void RealignWord(State& s);
// Modal perfects, essive phrases, possessive determiners, opening questions.
void ModalAndQuestionRules(State& s);
// Prepositional phrases, perfects from possession phrases, Finnish modals.
bool PrepositionalPhraseRules(State& s);
// Code repairs, postposition phrases and "of" phrases.
bool CodeRepairAndOfRules(State& s);
// Verb-form repairs, name joins, -minen forms and compass names.
bool VerbRepairAndNameJoinRules(State& s);
// Progressive, -van and -essa forms, objects and compound genitives.
bool ProgressiveAndObjectRules(State& s);
// Word classes, numbers, question and necessity forms.
bool ClassAndNumberRules(State& s);
// Genitive merges, pronoun forms and verb-form fixes.
bool GenitiveMergeRules(State& s);
// The closing rules, the going-to look-ahead among them.
void ClosingRules(State& s);

// "be going" before "to" and a verb: the lookup of the word after "to",
// kept only when it is a verb, turns the slot into a form of "aikoa".
void LookAheadGoingTo(State& s);

}  // namespace kelvor::enfi
