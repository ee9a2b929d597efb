// Steps shared by the late runs of the per-word dispatcher.
//
// In the late runs a word may arrive already found (a handler appended its
// slot and let the rules go on). Every source word keeps exactly one output
// slot: a later rule that finds a better candidate puts it in place of the
// word's slot instead of adding a second one, and a refused candidate leaves
// the word's slot as it was.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "driver/dispatcher/steps.h"
#include "state/trial.h"

namespace kelvor::dispatch {

// Whether a source word follows the current one in this sentence.
bool NextWordExists(const State& s);

// The word's one slot gets text with the class: appended when the word has
// none yet, written over its candidate otherwise. FoundFlag is 1.
void Put(State& s, std::u16string_view text, int word_class);
// `text` put for the word and the next source word together, which is used
// up ("for her": "hänelle"); the word is left as it stands (kLeave).
inline Finish FinishWithNextWord(State& s, std::u16string_view text, int word_class) {
  Put(s, text, word_class);
  ConsumeNextWord(s);
  return Finish::kLeave;
}
// The same, with the genitive flag of the slot set.
void PutGenitive(State& s, std::u16string_view text, int word_class);

// A lookup whose candidate the rule keeps only when accept() holds. A kept
// candidate is the word's one slot (in place of a candidate found earlier);
// a refused one leaves the word, its key and its earlier candidate as they
// were. True when a candidate was kept.
template <typename LookupFn, typename Accept>
bool Keep(State& s, LookupFn lookup, Accept accept) {
  const int had = s.FoundFlag;
  if (had > 0) s.TargetIndex -= 1;
  Trial trial(s);
  s.FoundFlag = 0;
  lookup();
  if (s.FoundFlag > 0 && accept()) return true;
  trial.Undo();
  if (had > 0) {
    s.TargetIndex += 1;
    s.FoundFlag = had;
  }
  return false;
}

// LookUpWord(n, e) kept whatever the class.
bool Take(State& s, int strip_count, std::u16string_view ending);
// The key with the next source word after a blank is a dictionary entry: it
// is taken and the next word is used up (answers true). Otherwise the key
// keeps the next word, for the caller to put back.
inline bool TakeWithNextWord(State& s) {
  s.LookupKey = s.LookupKey + u" " + Lower(NextWord(s));
  if (!Take(s, 0, u"")) return false;
  ConsumeNextWord(s);
  return true;
}
// The cuts in order until one is found.
bool TakeFirstOf(State& s, std::initializer_list<Cut> cuts);
// LookUpWord(n, e) kept only as a verb (class 3) or only as a noun (below 3).
bool TakeVerb(State& s, int strip_count, std::u16string_view ending);
bool TakeNoun(State& s, int strip_count, std::u16string_view ending);
// The same with the lookup's reading preference set first: 1 where a noun
// is expected, 0 where a verb is.
bool TakeWithPreference(State& s, int preference, int strip_count, std::u16string_view ending);

// The current word leaves no output; the next source word takes its place
// (nothing happens at the sentence's last word).
void DropWord(Word& w);

// The key ends in the Finnish third-person plural "vat"/"vät".
bool EndsInPluralVerb(const State& s);
// Whether a separator follows the word and it is one blank. A missing
// separator (the word ends the sentence) counts as punctuation.
bool BlankFollows(const State& s);

}  // namespace kelvor::dispatch
