// The Finnish paradigm generator: the endings of the principal forms of one
// Finnish noun or verb and the number of final letters each ending replaces.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

inline constexpr int kParadigmNoun = 1;
inline constexpr int kParadigmVerb = 2;

// Verb slots after the table's seven: the present stem in the strong grade,
// which the third persons and the -ma-/-va- forms are built on ("käyttä-",
// "teke-"; slot 1 holds the first person's stem, "käytä-", "tee-"), and the
// third person singular of the present ("käyttää", "tekee", "saa"), and
// the present passive.
inline constexpr int kStrongPresentSlot = 8;
inline constexpr int kThirdSingularSlot = 9;
// The present passive ("käytetään", "tehdään").
inline constexpr int kPresentPassiveSlot = 10;

// Noun slot after the table's nine: the singular stem in the strong grade,
// which the possessive suffixes and the essive are built on ("äiti-", "lupa-",
// "käte-"; slot 5 holds the weak stem of the local cases, "äidi-", "käde-").
// Slot 6, the plural stem of the local cases, is in the weak grade
// ("kaupungei-", "kaupoi-"); slot 9 holds the illative plural ("kaupunkeihin").
inline constexpr int kStrongSingularSlot = 10;

// Fills s.ParadigmEndings (1..9) and s.CutCount for `word` in `mode`
// (kParadigmNoun or kParadigmVerb). `word` is usually one of the output
// slots itself; the generator may rewrite it (a normalised form).
void BuildFinnishParadigm(State& s, int mode, std::u16string& word);

// While one lives, a paradigm asked for again for the same word and mode in
// the same state (what the build reads of it: whether there is a current
// output slot and whether the word is that slot, the "-n" adjective test of
// the current word, the plural test of the verb rules) is not built again:
// the endings, the cut count and the word as the build left them are given
// back, and the rules that fired while it was built are reported again, so
// that a trace and the rule counts read as if it had been built. Meant for
// the span of a run, over which the paradigm tables do not change. A word
// with "joka" in it is always built (its rule rewrites other slots).
class ParadigmReuse {
 public:
  explicit ParadigmReuse(State& s);
  ~ParadigmReuse();
  ParadigmReuse(const ParadigmReuse&) = delete;
  ParadigmReuse& operator=(const ParadigmReuse&) = delete;

 private:
  State& s_;
};

// Whether the lower-cased word is one of the adverbs that take no case
// ending ("eilen", "tänään", "kotona", "takaisin").
bool IsFinnishAdverb(std::u16string_view lower_word);
// After a noun paradigm: true when the generator left the word whole, as it
// does for the words that take no case ending ("vain", "nyt", "takaisin").
bool ParadigmLeftWhole(const State& s);

// After a verb paradigm: the present stem (under s.CutCount) in the grade
// `ending` takes, then `ending`. The third person plural and the forms in
// -ma-/-va- ("vat", "maan", "massa", "va", "minen") take the strong grade
// ("käyttävät", "käyttämään"); the other persons and the bare stem the
// first person's ("käytän", "teemme", "ei käytä").
std::u16string PresentWithEnding(const State& s, std::u16string_view ending);
// After a verb paradigm: the third person singular of the present (under
// s.CutCount): "käyttää", "tekee", "saa".
std::u16string PresentThirdSingular(const State& s);
// After a verb paradigm: the present passive (under s.CutCount).
std::u16string PresentPassive(const State& s);
// After a verb paradigm: the past stem (under s.CutCount) in the grade
// `ending` takes, then `ending`. Slot 2 is the third person's past, in the
// strong grade ("kertoi", "otti", "teki"); the first and second persons take
// the weak grade of the first person's present ("kerroin", "otit", "teimme").
std::u16string PastWithEnding(const State& s, std::u16string_view ending);
// The genitive singular the noun paradigm gives the word; the paradigm
// endings and the cut count are left as they were.
std::u16string GeneratedGenitive(State& s, const std::u16string& word);

}  // namespace kelvor
