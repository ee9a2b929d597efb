// The Finnish-to-English rule list: its head, its links and its tail, and the
// helpers of the tail that the links call.
#pragma once

#include <string>

#include "core/ustr.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Runs the whole rule list for the current Finnish word, from the head
// through the links to the default treatment.
void RuleChainHead(State& s);

// Before the rule list runs for a word that opens a bracket: the code and
// mark of the slot before the bracket, which the bracket's words may change.
void NoteSlotBeforeBracket(State& s);
// Before the rule list runs for the current word: a bracket typed between it,
// a postposition, and the genitive before it ("komission (EU) mukaan") is
// taken out of the output and the source, which stand as they do without it
// while the rules run for the postposition and the words after it.
void TakeBracketBeforePostposition(State& s);
// When the sentence is assembled: each bracket taken goes back after the
// genitive's words, wherever the rules put them.
void PutBracketsBack(State& s);

// The rule list after its head: its further links and the default
// treatment. The head calls it for a word that none of its rules finished.
void RuleLink2(State& s);

// The links after link 2, each run for a word that the links before it did
// not finish; each ends by calling the next, and link 17 hands the word to
// the default treatment.
void RuleLink3(State& s);
void RuleLink4(State& s);
void RuleLink5(State& s);
void RuleLink6(State& s);
void RuleLink7(State& s);
void RuleLink8(State& s);
void RuleLink9(State& s);
void RuleLink10(State& s);
void RuleLink11(State& s);
void RuleLink12(State& s);
void RuleLink13(State& s);
void RuleLink14(State& s);
void RuleLink15(State& s);
void RuleLink16(State& s);
void RuleLink17(State& s);

// The inner blocks that links 3, 10 and 13 run in the middle of their rules.
Finish RuleLink3Block(State& s);
void RuleLink10Block(State& s);
Finish RuleLink13Block(State& s);

// The sub-rules that more than one link calls. Those that answer a Finish
// answer kHandled when they finished the word.
// Repairs a current slot that begins with an English preposition.
Finish FixPrepositionalPhrase(State& s);
// Attaches a Finnish time particle ("jo", "yhä" ...) a few words ahead to
// the current verb; kHandled when it put "still" into the verb before, which
// finishes the word.
Finish AttachTimeParticle(State& s);
// A possessive determiner before a form of "be" becomes the subject pronoun
// with the agreeing verb ("my" + "is" gives "i am").
void TurnPossessiveIntoSubject(State& s);
// A sentence-final verb joined with the noun, pronoun or negation before it.
void MergeNegatedVerb(State& s);
// An adessive owner ("at the house", "with the car") before the Finnish
// verb of being becomes the subject of "has": "the car has", "the house does
// not have". Codes the word and answers kHandled when the verb was consumed.
Finish BuildAdessivePossession(State& s);
// The same with the Finnish verb VerbOffset source tokens on (4: one word
// stands between the owner and the verb); every word up to the verb is
// consumed.
Finish BuildAdessivePossessionAt(State& s, int VerbOffset);

// The default treatment of a word that no rule handled: its last special
// cases, then its plural or verb form, its pending function words with or
// without "the", its marks and its class code. It ends the word.
void FinishUnmatchedWord(State& s);

// Gives a Finnish postposition or an English multi-word preposition the
// adposition class 81 and turns many postpositional translations in the
// current slot into their English prepositional form. For a "by ..." slot of
// a -malla/-mällä word after a word that is no noun it ends the word itself
// (class 8, code "88"): a caller tests WordFinished afterwards.
void ClassifyAdposition(State& s);

}  // namespace kelvor
