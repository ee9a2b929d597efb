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
#include "wordforms/english/word_forms.h"  // MatchCapitalisationAndPlural, ReadsAsPluralInS

namespace kelvor {

// How the dictionary reads a later source word (`k` tokens on), looked up
// as the word itself would be; the look-up leaves no trace, not even the
// class and readings it notes for the current slot. `found` is false for a
// word the dictionary lacks as written.
struct WordAhead {
  bool found = false;
  int word_class = 0;
  bool genitive = false;
  std::u16string pending;
  std::u16string headword;
};
WordAhead ReadWordAhead(State& s, int k);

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
// `after` as OpensWithDefiniteNoun reads it.
bool IsOpeningCountNoun(const State& s, WordAfter after = WordAfter::kAsTyped);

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

// ----- The acts that end a word, written out by many rules ---------------
// Each does what its name says and answers true (the word is finished), so a
// rule ends with `return FinishXxx(s, ...);`. "Matched" is the word given the
// capitals and number of its Finnish source word (MatchCapitalisationAndPlural);
// "folded" is the word joined into the slot before it, which keeps its code
// unless a code is named.

// Appends `code` and marks the current slot `mark`.
inline bool FinishWithMark(State& s, std::u16string_view code, std::u16string_view mark) {
  AppendCode(s, code);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The verb as an infinitive: "to " before it, coded as a verb ("03").
inline bool FinishAsToInfinitive(State& s) {
  SetCur(s, u"to " + Cur(s));
  AppendCode(s, u"03");
  return true;
}

// `words` (with its blank: "would ", "the ") put before the current word,
// which is coded `code`.
inline bool FinishPrefixedWith(State& s, std::u16string_view words, std::u16string_view code) {
  SetCur(s, std::u16string(words) + Cur(s));
  AppendCode(s, code);
  return true;
}

// The verb's -ing form, coded as a verb ("03").
inline bool FinishAsIngForm(State& s) {
  MakeIngForm(s);
  AppendCode(s, u"03");
  return true;
}

// The noun in the current slot, joined to the genitive owner `owner` slots
// before it, stands for one thing while a noun made plural (the owner, as a
// rule) is still on record: its source word is no plural and its English does
// not already read as a plural in -s (the dictionary gives "päivää" as
// "days").
inline bool SingularNounAfterPluralOwner(const State& s, int owner) {
  return s.PluralFlag == 0 && !ReadsAsPluralInS(s.slot(0)) &&
         (s.PluralNounMarker > 0 || s.LastPluralNounSlot == s.TargetIndex + owner);
}

// The phrase takes the number of that singular noun: the record of a noun
// made plural is cleared, and the owner's slot no longer counts as the last
// plural noun.
inline void TakeOwnedNounsNumber(State& s, int owner) {
  s.PluralNounMarker = 0;
  if (s.LastPluralNounSlot == s.TargetIndex + owner) s.LastPluralNounSlot = 0;
}

// The noun's plural (a verb's third-person singular present), coded `code`.
inline bool FinishPluralisedWith(State& s, std::u16string_view code) {
  PluraliseEnglishNoun(s);
  AppendCode(s, code);
  return true;
}

// The word matched and coded `code`.
inline bool FinishMatchedWith(State& s, std::u16string_view code) {
  MatchCapitalisationAndPlural(s);
  AppendCode(s, code);
  return true;
}

// The word matched, coded `code` and its slot marked `mark`.
inline bool FinishMatchedWithMark(State& s, std::u16string_view code, std::u16string_view mark) {
  MatchCapitalisationAndPlural(s);
  return FinishWithMark(s, code, mark);
}

// The word matched, the pending word and a blank put before it, coded `code`
// and marked as a preposition phrase ("in Helsinki").
inline bool FinishMatchedAfterPendingWord(State& s, std::u16string_view code) {
  MatchCapitalisationAndPlural(s);
  SetCur(s, s.PendingWord + u" " + Cur(s));
  return FinishWithMark(s, code, kMarkPreposition);
}

// A unit of time in the inessive, its "in" pending, after a number and its
// counted noun in the slot before: a rate ("20 euroa tunnissa", "3 kirjaa
// viikossa").
inline bool RateAfterCountedNoun(const State& s) {
  if (!CodesEnd(s, kCodeAbsorbed) || !IsNounClass(s.CurrentClass) || s.PendingWord != u"in" ||
      !IsEntryOf(u" hour day week month minute second ", Cur(s)))
    return false;
  const std::u16string before = s.slot(-2);
  const size_t blank = before.find(u' ');
  return blank != std::u16string::npos && before.find(u' ', blank + 1) == std::u16string::npos &&
         NumericValue(before.substr(0, blank)) > 0;
}

// The rate written as English says it, "an hour", "a week", the pending "in"
// dropped.
inline bool FinishAsRate(State& s) {
  s.PendingWord.clear();
  SetCur(s, (Cur(s) == u"hour" ? u"an " : u"a ") + Cur(s));
  return FinishWith(s, kCodeAbsorbed);
}

// The word matched and folded after a blank into the slot before it.
inline bool FinishMatchedFoldedWithBlank(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldWithBlank(s);
  return true;
}

// The word matched and folded, with the separator before it, into the slot
// before it.
inline bool FinishMatchedFoldedWithSeparator(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldWithSeparator(s);
  return true;
}

// The word matched and folded after a blank into the slot before it, which
// is then coded `code`.
inline bool FinishMatchedFoldedWithBlankAs(State& s, std::u16string_view code) {
  FinishMatchedFoldedWithBlank(s);
  SetCodeAt(s, s.TargetIndex, code);
  return true;
}

// The word matched and folded, with the separator before it, into the slot
// before it, which is then coded `code`.
inline bool FinishMatchedFoldedWithSeparatorAs(State& s, std::u16string_view code) {
  FinishMatchedFoldedWithSeparator(s);
  SetCodeAt(s, s.TargetIndex, code);
  return true;
}

// The word folded after a blank into the slot before it, which is then
// marked `mark`.
inline bool FinishFoldedWithBlankMarked(State& s, std::u16string_view mark) {
  FoldWithBlank(s);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The word folded, with the separator before it, into the slot before it,
// which is then marked `mark`.
inline bool FinishFoldedWithSeparatorMarked(State& s, std::u16string_view mark) {
  FoldWithSeparator(s);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The same two for the matched word.
inline bool FinishMatchedFoldedWithBlankMarked(State& s, std::u16string_view mark) {
  MatchCapitalisationAndPlural(s);
  return FinishFoldedWithBlankMarked(s, mark);
}
inline bool FinishMatchedFoldedWithSeparatorMarked(State& s, std::u16string_view mark) {
  MatchCapitalisationAndPlural(s);
  return FinishFoldedWithSeparatorMarked(s, mark);
}

// The current word ending after the pending word (a preposition) and a
// blank, coded `code` and marked as a preposition phrase ("in Helsinki").
inline bool FinishAfterPendingWord(State& s, std::u16string_view code) {
  SetCur(s, s.PendingWord + u" " + Cur(s));
  return FinishWithMark(s, code, kMarkPreposition);
}

// The same with "the" between the pending word and the current word ("in the
// garden").
inline bool FinishAfterPendingWordAndThe(State& s, std::u16string_view code) {
  SetCur(s, s.PendingWord + u" the " + Cur(s));
  return FinishWithMark(s, code, kMarkPreposition);
}

// The word matched, then ending after the pending word and "the".
inline bool FinishMatchedAfterPendingWordAndThe(State& s, std::u16string_view code) {
  MatchCapitalisationAndPlural(s);
  return FinishAfterPendingWordAndThe(s, code);
}

// The word that opens the sentence as a genitive owner: matched, the only
// code "01", marked genitive.
inline bool FinishAsOpeningGenitive(State& s) {
  MatchCapitalisationAndPlural(s);
  s.CodeString = u"01";
  SetMarkAt(s, s.TargetIndex, kMarkGenitive);
  return true;
}

// The current word folded into the slot before it in front of that slot's
// words, with `between` (" ", " the ") between them; the joined slot keeps
// its code.
inline void FoldInFrontOfPrevious(State& s, std::u16string_view between) {
  std::u16string joined = Cur(s);
  joined += between;
  joined += s.slot(-2);
  FoldIntoPrevious(s, joined);
}

// The current word put in front of the words of the slot before it, with
// `between` (" ", " the ") between them; the joined slot is coded absorbed
// ("88").
inline bool FinishInFrontOfPrevious(State& s, std::u16string_view between) {
  FoldInFrontOfPrevious(s, between);
  SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
  return true;
}

// A noun after a numeral ("two" + "house": "two houses"): in the plural,
// folded after a blank into the numeral's slot, which is coded as a noun
// ("01") and loses its numeral mark.
inline bool FinishAsPluralAfterNumeral(State& s) {
  s.PluralFlag = 1;
  PluraliseEnglishNoun(s);
  FoldWithBlank(s);
  SetCodeAt(s, s.TargetIndex, u"01");
  SetMarkAt(s, s.TargetIndex, kNoMark);
  return true;
}

// The current word joined after "and" onto slot T-4 ("A" + "and" + "B":
// "A and B"); slot T-4 keeps its code, the code of slot T-2 goes.
inline bool FinishJoinedWithAndFourBack(State& s) {
  FoldTwoIntoSlotFourBack(s, s.slot(-4) + u" and " + Cur(s));
  DropLastCode(s);
  return true;
}

// The same for the matched word.
inline bool FinishMatchedJoinedWithAndFourBack(State& s) {
  MatchCapitalisationAndPlural(s);
  return FinishJoinedWithAndFourBack(s);
}

// The word matched and, with the word of slot T-2 and the separator after
// it, joined onto slot T-4 after a blank ("Suomen" + "ja" + "Ruotsin");
// slot T-4 keeps its code, the code of slot T-2 goes.
inline void FoldMatchedCoordinationFourBack(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldTwoIntoSlotFourBack(s, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
  DropLastCode(s);
}

// The word matched, then `words` (with its blank: "the ") put before it,
// which is coded `code`.
inline bool FinishMatchedPrefixedWith(State& s, std::u16string_view words,
                                      std::u16string_view code) {
  MatchCapitalisationAndPlural(s);
  return FinishPrefixedWith(s, words, code);
}

// The noun with the article ChooseArticleForSlot gives it and a blank before
// it, coded as a noun ("01").
inline bool FinishWithChosenArticle(State& s) {
  std::u16string article;
  ChooseArticleForSlot(s, s.TargetIndex, article);
  SetCur(s, article + u" " + Cur(s));
  AppendCode(s, u"01");
  return true;
}

// The word matched and folded after a blank into the slot before it, which
// is then coded `code` and marked `mark`.
inline bool FinishMatchedFoldedWithBlankAsMarked(State& s, std::u16string_view code,
                                                 std::u16string_view mark) {
  FinishMatchedFoldedWithBlankAs(s, code);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The word matched and folded into the slot before it after `between`
// ("'s " for "Finland's capital", ", "); the joined slot keeps its code.
inline bool FinishMatchedFoldedAfter(State& s, std::u16string_view between) {
  MatchCapitalisationAndPlural(s);
  std::u16string joined = s.slot(-2);
  joined += between;
  joined += Cur(s);
  FoldIntoPrevious(s, joined);
  return true;
}

// The same, the joined slot then marked `mark`.
inline bool FinishMatchedFoldedAfterMarked(State& s, std::u16string_view between,
                                           std::u16string_view mark) {
  FinishMatchedFoldedAfter(s, between);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The word matched and folded, with the separator before it, into the slot
// before it, which then has no genitive flag and no mark.
inline bool FinishMatchedFoldedWithSeparatorNoGenitive(State& s) {
  FinishMatchedFoldedWithSeparator(s);
  s.setGenitive(0, 0);
  SetMarkAt(s, s.TargetIndex, kNoMark);
  return true;
}

// The word matched and folded into the slot before it, put in front of its
// words with `between` between them; the joined slot keeps its code and is
// marked `mark`.
inline bool FinishMatchedFoldedInFrontOfPreviousMarked(State& s, std::u16string_view between,
                                                       std::u16string_view mark) {
  MatchCapitalisationAndPlural(s);
  FoldInFrontOfPrevious(s, between);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// The word folded into the slot before it after the pending word (a
// preposition): the pending word, `words` (" " or " the "), the previous
// words, `between` (a blank or the separator) and the word ("in the old
// town"); the joined slot is marked as a preposition phrase.
inline bool FinishFoldedAfterPendingWord(State& s, std::u16string_view words,
                                         std::u16string_view between) {
  std::u16string joined = s.PendingWord;
  joined += words;
  joined += s.slot(-2);
  joined += between;
  joined += Cur(s);
  FoldIntoPrevious(s, joined);
  SetMarkAt(s, s.TargetIndex, kMarkPreposition);
  return true;
}

// The same for the matched word.
inline bool FinishMatchedFoldedAfterPendingWord(State& s, std::u16string_view words,
                                                std::u16string_view between) {
  MatchCapitalisationAndPlural(s);
  return FinishFoldedAfterPendingWord(s, words, between);
}

// `words` (with its blank: " and", " ago"), which translate the source word
// after the current one, put after the word; that source word is used up.
inline void TakeNextSourceWordAs(State& s, std::u16string_view words) {
  SetCur(s, Cur(s) + std::u16string(words));
  s.SourceIndex += 2;
}

// The word matched and "and" put after it, the Finnish "ja" after the word
// used up; the word is coded `code`.
inline bool FinishMatchedTakingAnd(State& s, std::u16string_view code) {
  MatchCapitalisationAndPlural(s);
  TakeNextSourceWordAs(s, u" and");
  AppendCode(s, code);
  return true;
}

// `words` (with its blank: "near the ", "in place of ") put in front of the
// words of the slot before, in place of the current word (a postposition:
// "talon lähellä": near the house); the joined slot is coded absorbed ("88").
inline bool FinishWithWordsBeforePrevious(State& s, std::u16string_view words) {
  FoldIntoPrevious(s, std::u16string(words) + s.slot(-2));
  SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
  return true;
}

// The current word and `words` after it, which say again what the slot
// before said ("it" for "sitä", "is responsible" for "vastaa"), in place of
// that slot; the joined slot is coded absorbed ("88").
inline bool FinishWithPreviousAfter(State& s, std::u16string_view words) {
  FoldIntoPrevious(s, Cur(s) + std::u16string(words));
  SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
  return true;
}

// `before` and `after` put around the current word (a number: "for 5
// years"), the `used` source slots after it, which they translate, used up;
// coded absorbed ("88").
inline bool FinishBetweenWords(State& s, std::u16string_view before, std::u16string_view after,
                               int used) {
  SetCur(s, std::u16string(before) + Cur(s) + std::u16string(after));
  s.SourceIndex += used;
  return FinishWith(s, kCodeAbsorbed);
}

// The current slot read as the English verb `english`, coded as a verb
// ("03").
inline bool FinishAsVerb(State& s, std::u16string_view english) {
  SetCur(s, english);
  s.CurrentClass = kClassVerb;
  return FinishWith(s, u"03");
}

// The word matched, then `words` (with its blank: "the ", "to the ") put
// before it, which is coded `code` and marked `mark`.
inline bool FinishMatchedPrefixedWithMark(State& s, std::u16string_view words,
                                          std::u16string_view code, std::u16string_view mark) {
  MatchCapitalisationAndPlural(s);
  SetCur(s, std::u16string(words) + Cur(s));
  return FinishWithMark(s, code, mark);
}

// The participle conjugated (ConjugateEnglishVerb) and read as a modifier of
// a genitive noun: coded as a modifier ("05") and marked genitive.
inline bool FinishConjugatedAsGenitiveModifier(State& s) {
  ConjugateEnglishVerb(s);
  s.CurrentClass = kClassModifier;
  return FinishWithMark(s, u"05", kMarkGenitive);
}

// "for", the current word and a blank put in front of the words of the slot
// before ("for cleaning" + "the room"); the joined slot is coded absorbed
// ("88").
inline bool FinishWithForInFrontOfPrevious(State& s) {
  FoldIntoPrevious(s, u"for " + Cur(s) + u" " + s.slot(-2));
  SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
  return true;
}

// `words` (with its blank: "over ", "well over ") and the number after the
// word (source token 2) as one numeral modifier: the number used up, coded
// "05" and marked numeral ("over 20").
inline bool FinishAsNumeralPhrase(State& s, std::u16string_view words) {
  SetCur(s, std::u16string(words) + s.token(2));
  s.SourceIndex += 2;
  return FinishWithMark(s, u"05", kMarkNumeral);
}

// The verb's -ing form after `words` (with its blank: "is "), coded as a verb
// ("03").
inline bool FinishAsIngFormAfter(State& s, std::u16string_view words) {
  MakeIngForm(s);
  return FinishPrefixedWith(s, words, u"03");
}

// `words` (with its blank: "was ", "is ") put before the verb, which ends as
// a past participle.
inline bool FinishAsPastParticipleAfter(State& s, std::u16string_view words) {
  SetCur(s, std::u16string(words) + Cur(s));
  return FinishAsPastParticiple(s);
}

// ----- Acts that go on with the word --------------------------------------

// The current slot read as the English noun `english`, its PluralFlag
// `plural`.
inline void ReadAsNoun(State& s, std::u16string_view english, int plural) {
  SetCur(s, english);
  s.CurrentClass = kClassNoun;
  s.PluralFlag = plural;
}

// The current slot read as the English modifier `english` with `pending`
// pending before it ("for long": "long", "for" pending).
inline void ReadAsModifierAfter(State& s, std::u16string_view english,
                                std::u16string_view pending) {
  SetCur(s, english);
  s.CurrentClass = kClassModifier;
  s.PendingWord = pending;
}

// The current slot read as a phrase: `words` (with its blank: "until ") and
// the number after the word (source token 2); the number and the word after
// it are used up ("kello 5 asti": until 5).
inline void ReadAsPhraseWithNumber(State& s, std::u16string_view words) {
  SetCur(s, std::u16string(words) + s.token(2));
  s.SourceIndex += 4;
  s.CurrentClass = kClassPhrase;
}

// The slot before the current one rewritten as the English verb `english`
// in the simple past: coded as a verb ("03") and marked past tense.
inline void RewritePreviousAsPastVerb(State& s, std::u16string_view english) {
  s.setSlot(-2, english);
  SetCodeAt(s, s.TargetIndex - 2, u"03");
  SetMarkAt(s, s.TargetIndex - 2, kMarkPastTense);
}

// The verb conjugated (ConjugateEnglishVerb) and then read as a modifier of
// the noun after it, in no verb form of its own.
inline void ConjugateAsModifier(State& s) {
  ConjugateEnglishVerb(s);
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
}

// The current slot read as the English verb `english` in the third-person
// singular present ("threatens"), which the plural of a verb gives.
inline void ReadAsThirdPersonVerb(State& s, std::u16string_view english) {
  SetCur(s, english);
  s.CurrentClass = kClassVerb;
  s.PluralFlag = 1;
}

// The current slot read as the English verb `english` in the simple past.
inline void ReadAsPastVerb(State& s, std::u16string_view english) {
  SetCur(s, english);
  s.CurrentClass = kClassVerb;
  s.VerbForm = 1;
}

// The current slot read as the English verb `english` as a perfect's past
// participle.
inline void ReadAsPerfectParticiple(State& s, std::u16string_view english) {
  SetCur(s, english);
  s.CurrentClass = kClassVerb;
  s.VerbForm = 2;
}

// The words `words` ("to have ", "to be ") taken out of the current slot,
// whole words only, and what is left read as a genitive modifier.
inline void ReadAsGenitiveModifierWithout(State& s, std::u16string_view words) {
  SetCur(s, ReplaceWholeWords(Cur(s), words, u""));
  ReadAsGenitiveModifier(s);
}

// A number before "prosenttiin": " per cent" after it, "to" pending before
// it, read as a name, and the Finnish word after it consumed ("5
// prosenttiin": to 5 per cent).
inline void TakePerCentWithTo(State& s) {
  SetCur(s, Cur(s) + u" per cent");
  s.PendingWord = u"to";
  s.CurrentClass = kClassName;
  s.SourceIndex += 2;
}

// The verb conjugated (ConjugateEnglishVerb) as the past participle of a
// perfect.
inline void ConjugateAsPerfectParticiple(State& s) {
  s.VerbForm = 2;
  ConjugateEnglishVerb(s);
}

// The slot before rewritten as the perfect's auxiliary `auxiliary` ("could
// have", "should have") and the verb as its past participle, coded as a verb
// ("03").
inline bool FinishAsPerfectWithPrevious(State& s, std::u16string_view auxiliary) {
  s.setSlot(-2, auxiliary);
  ConjugateAsPerfectParticiple(s);
  return FinishWith(s, u"03");
}

// The slot before the current one given the genitive flag and mark.
inline void MarkPreviousAsGenitive(State& s) {
  s.setGenitive(-2, 1);
  SetMarkAt(s, s.TargetIndex - 2, kMarkGenitive);
}

// The held phrase verb ("up", "out") put after the word of the previous slot;
// nothing is held any more.
inline void PlaceHeldPhraseVerbInPrevious(State& s) {
  s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
  s.HeldPhraseVerb.clear();
  s.HeldVerb.clear();
}

// The held verb put after the word of the previous slot; nothing is held any
// more.
inline void PlaceHeldVerbInPrevious(State& s) {
  s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
  s.HeldVerb.clear();
  s.HeldPhraseVerb.clear();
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
