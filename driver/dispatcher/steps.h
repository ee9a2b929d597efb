// The steps that the rules of the per-word dispatcher are written with, and
// its runs of rules in their fixed order.
//
// Every run is a function over one call's Word; it returns how the call goes
// on: with the next rule (the next run), by leaving at once, or through the
// closing part. The rules inside a run are written with Rule() from
// driver/rule.h, so a test that reads anything out of range does not fire.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "state/finish.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor::dispatch {

// Every run of the dispatcher answers with a Finish: kGoOn, the next run
// follows; kHandled, the word is found and the closing part ends it; kLeave,
// the run finished the word itself and the dispatcher ends at once.

// What one call of the dispatcher keeps for itself.
struct Word {
  explicit Word(State& state) : s(state) {}
  State& s;
  // A copy of LookupKey taken at the resets and by some rules, from which a
  // failed stem or multi-word lookup restores the key.
  std::u16string SavedKey;
};

// ----- Reading the word and its neighbours ------------------------------------
inline const std::u16string& Token(const State& s) { return s.token(0); }
inline const std::u16string& Separator(const State& s) { return s.token(1); }
inline const std::u16string& NextWord(const State& s) { return s.token(2); }
// The current word and the separator after it read in place, for code that
// only reads them before the next token write.
inline const std::u16string& TokenInPlace(const State& s) { return s.tokenRefRel(0); }
inline const std::u16string& SeparatorInPlace(const State& s) { return s.tokenRefRel(1); }
// " " + the last n letters of LookupKey + " " occurs in list.
bool EndingIn(const State& s, std::u16string_view list, long n);
// The same for a literal list, answered from its set.
template <size_t N>
bool EndingIn(const State& s, const char16_t (&list)[N], long n) {
  if (n < 0) return EndingIn(s, std::u16string_view(list), n);
  return Len(s.LookupKey) >= n &&
         InWordList(list, std::u16string_view(s.LookupKey).substr(s.LookupKey.size() - n));
}

// Whether the word may be a name whose genitive ending a fallback cuts off:
// it begins with a letter and its key has no colon ("EU:n" and "100-metrinen"
// are left to the rules made for them).
bool NameLike(const State& s);

// ----- Steps --------------------------------------------------------------------
// FoundFlag 1, a new slot with text, CurrentClass.
void Append(State& s, std::u16string_view text, int word_class);
// The same, with the genitive flag at the new slot.
void AppendGenitive(State& s, std::u16string_view text, int word_class);
// The same, with PluralFlag 1.
void AppendPlural(State& s, std::u16string_view text, int word_class);
// LookUpWord(n, e) on the current key; true when found.
bool Lookup(State& s, int strip_count, std::u16string_view ending);
// One cut of a lookup: letters cut from the key and the ending put on.
struct Cut {
  int strip;
  std::u16string_view ending;
};
// The cuts in order until one is found; true when one was.
bool LookupFirstOf(State& s, std::initializer_list<Cut> cuts);
// StripEnglishInflection on the current key.
void StripStem(State& s, std::u16string_view reading, int strip_count, std::u16string_view ending);
// Runs a lookup whose candidate the rule keeps only when accept() holds. A
// refused candidate leaves the word as it was, its key included. True when a
// candidate was kept.
template <typename LookupFn, typename Accept>
bool TryCandidate(State& s, LookupFn lookup, Accept accept) {
  Trial trial(s);
  s.FoundFlag = 0;
  {
    const NestedProcedureReads nested;
    lookup();
  }
  if (s.FoundFlag == 0) return false;
  if (accept()) return true;
  trial.Undo();
  return false;
}
// The English stem lookup wanting a reading of the given class (":1" noun,
// ":3" verb), as a candidate the rule may refuse.
template <typename Accept>
bool TryStemCandidate(State& s, std::u16string_view reading, int strip_count,
                      std::u16string_view ending, Accept accept) {
  return TryCandidate(
      s, [&] { StripStem(s, reading, strip_count, ending); }, accept);
}
// The next source word is used up by the current one. Neither this nor the
// skip below moves past the last word of the sentence.
void ConsumeNextWord(State& s);
// The key, the typed word and the flags afresh from the source token.
void Reset(Word& w);
// The current word leaves no output; the next source word takes its place.
void SkipCurrentWord(Word& w);
// The found verb's slot is offered to the multi-word entries that begin
// with its headword.
Finish LookUpPhraseOfVerb(State& s);

// "on" before a -ttava/-ttävä participle: the participle's verb with "must "
// in front, the participle consumed. False (LookupKey "on" again) when the
// construction is not there or its verb is not found.
bool NecessiveTest(const State& s);
bool TranslateNecessive(State& s);
// "on" before a -vaksi/-väksi participle: "has to be " + the past participle
// of the participle's verb, the participle consumed. False (LookupKey "on"
// again) when the verb is not found.
bool ObligationWithOnTest(const State& s);
bool TranslateObligationWithOn(State& s);
// "on"/"olisi" before a participle in -ava/-ävä: "have to "/"would have to "
// + the participle's verb, the participle consumed. False (LookupKey as it
// was) when no reading of the verb is found.
bool ModalParticipleTest(const State& s);
bool TranslateModalParticiple(State& s);

// "do not" / "does not": one slot for both words, the negation verb; "not"
// is used up.
void NegatedDo(State& s, std::u16string_view translation);

// ----- The runs, in their order -------------------------------------------------
void Preamble(Word& w);
Finish OpeningRules(Word& w);
Finish FinnishAbbreviationsAndShortForms(Word& w);
Finish FixedWordsAndPhraseFixes(Word& w);
Finish JoinedTokensAndFunctionWords(Word& w);
Finish FinnishSpecialForms(Word& w);
Finish OrdinaryFinnishLookup(Word& w);
Finish PlainLookup(Word& w);
Finish LateFallbacks(Word& w);
Finish FixedWords(Word& w);
Finish FixedTokensAndPossessives(Word& w);
Finish NamesAndOneWordSentences(Word& w);
Finish EnglishContextLookups(Word& w);
Finish AnalyserRetryAndPronouns(Word& w);
Finish NumbersAndObligation(Word& w);
Finish PluralVerbsAndNegatedConjunctions(Word& w);
Finish NamesNumbersAndModalParticiple(Word& w);
Finish LateSpecialCases(Word& w);
Finish PluralSubjectsAndQuestions(Word& w);
Finish OrdinalsAndPostpositions(Word& w);
Finish LateFinnishWords(Word& w);
Finish ClockTimesAndLastAnalysis(Word& w);
// Runs last for every call that did not leave before it.
void ClosingPart(Word& w);

}  // namespace kelvor::dispatch
