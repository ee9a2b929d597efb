// Helpers shared by the rules of the Finnish-to-English rule list.
//
// They choose and strip English articles, give the word in the current output
// slot the capitals and number of its Finnish source word, complete a noun
// phrase, fit the current word to the one before it and place a noun with its
// pending preposition, possessive, intensifier and article. All of them work
// on the shared sentence and word state; the caller prepares the current slot
// and the word state right before a call and, as a rule, appends the word's
// code and ends the word after it.
#pragma once

#include <string>

#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_actions.h"
#include "state/state.h"
#include "wordforms/english/word_forms.h"  // MatchCapitalisationAndPlural

namespace kelvor {

// The article ("", "a", "an" or "the") for the word in output slot `slot`.
// On its way it may join a following "ja"/"tai" coordination into the current
// slot (consuming the conjunction and the second noun); a rejected candidate
// leaves no trace. It never writes the article into the sentence.
void ChooseArticleForSlot(State& s, int slot, std::u16string& Article);

// The article ("", " ", "a", "an" or "the") for a noun phrase. A phrase that
// gets "a" or "an" is recorded in IntroducedNouns, so its next mention in the
// translation gets none. The phrase itself is not changed.
void ChooseArticleForPhrase(State& s, const std::u16string& Phrase, std::u16string& Article);

// The current word is a Finnish partitive singular ("maitoa", "kahvia",
// "vettä") of a noun whose English `english` is a mass noun: some of it, which
// English says with no article ("we drank coffee").
bool IsMassPartitive(const State& s, std::u16string_view english);

// True when `english` opens with a superlative ("best", "most beautiful",
// "cheapest") that translates the Finnish superlative `finnish` ("paras",
// "kaunein", "halvimman"): a superlative before a noun takes "the".
bool IsSuperlativePhrase(std::u16string_view english, std::u16string_view finnish);

// The current word is a common noun that opens the sentence as its definite
// subject (OpensWithDefiniteNoun), singular, followed by a blank and no
// number, and a count noun: no listed first name, no season, month or
// weekday, no mass noun, no English with a digit, and not in a heading that
// ends in ":". Such a noun takes "the" ("Koira haukkuu": The dog barks).
bool IsOpeningCountNoun(const State& s);

// `english`, the translation of the Finnish source word `finnish`, is a plain
// modifier of a noun: no adverb (a listed one or one in -sti), no number, no
// capital after its first letter, none that opens with a determiner
// ("every", "last") or a case preposition ("in July").
bool IsPlainNounModifier(const State& s, std::u16string_view english,
                         std::u16string_view finnish);

// Removes a leading "a", "an" or "the" (in any of their capitalisations) from
// output slot `slot`; a slot of one word, or one that opens with another word,
// is left alone.
void StripLeadingArticle(State& s, int slot);

// Completes the noun in the current slot: a following "ja"/"tai" before a
// capitalised word, a held verb, a capital for a name, a title in the
// previous slot joined with the name, and the capitalised source words that
// follow a name (looked up, joined and consumed). Appends no code.
void CompleteNounPhrase(State& s);

// Fits the current word to the one before it (re-codes degree words, numbers
// and genitive nouns, takes a leading "as" or "to be" into PendingWord, joins
// a word with its case preposition to the previous one). Answers kGoOn when
// the word is not finished, kHandled when a rule finished it, kLeave when it
// merged with its preposition into the previous slot.
Finish LinkToPreviousWord(State& s);

// Places the noun of the current slot with its pending preposition, "to be",
// intensifier, possessive and article. Answers kHandled when a rule finished
// the word, otherwise kGoOn.
Finish PlaceNounModifier(State& s);

// Before a Finnish ablative complement, turns a previous "show", "impact" or
// "affect" into a form of "look", "seem" or "appear" (keeps "feel") and drops
// the pending "from"; turns a current "impact on" or "affect" into "seem" or
// "appear" before a -van/-vän or -neen word. It never ends the word.
void FixPerceptionVerb(State& s);

// A genitive noun after a noun coded "01" whose slot has no mark (a rule
// that links 7, 12 and 14 each write, under their own identity `number` of
// `procedure`). When it fires, the noun takes the capitals and number of its
// source word, is marked genitive and coded "01", and the answer is true: the
// word is finished. Otherwise nothing changes and the answer is false.
bool FinishGenitiveAfterNoun(State& s, const char* procedure, int number);

// "Suomen ja Ruotsin": a genitive noun after "and" (coded "88") and a
// genitive noun before it (a rule of link 2 and of link 3's block, under
// their own identities). When it fires, the first noun's slot becomes
// "Finland and Sweden" with the first noun's code, the code of "and" goes,
// and the answer is true; the caller ends the word its own way.
bool JoinGenitivesWithAnd(State& s, const char* procedure, int number);

// Ends the current word as a past participle: appends its code "03", marks
// its slot as one, and answers true (the word is finished), like the links'
// other ending acts.
inline bool FinishAsPastParticiple(State& s) {
  AppendCode(s, u"03");
  SetMarkAt(s, s.TargetIndex, kMarkPastParticiple);
  return true;
}

// Whether a Finnish source token is a finite form or participle of "käydä"
// (visit, go to), in any letters, a question's -kö left off.
inline bool IsFormOfKayda(std::u16string_view token) {
  std::u16string verb = Lower(token);
  if (EndsWith(verb, u"k\u00F6")) verb = Left(verb, Len(verb) - 2);
  return IsEntryOf(
      u" k\u00E4y k\u00E4yn k\u00E4yt k\u00E4ymme k\u00E4ytte k\u00E4yv\u00E4t k\u00E4vin"
      u" k\u00E4vit k\u00E4vi k\u00E4vimme k\u00E4vitte k\u00E4viv\u00E4t k\u00E4ynyt"
      u" k\u00E4yneet k\u00E4yd\u00E4 k\u00E4yk\u00E4\u00E4 ",
      verb);
}

}  // namespace kelvor
