// The sixth rule batch of the word-form analyser (WordFormRules6), in the
// order its groups of rules run. Each group returns true when one of its
// rules ended the analysis (the word found, or a rule that gives the word up
// on purpose); false lets the next group run.
//
// The batch starts again from the word the analyser recorded on entry
// (AnalyserWord); its own copy of that word is the working key the rules put
// back into LookupKey at the batch's restart points. Pending words are not
// cleared on entry: the restart points clear them.
//
// Rule numbers: the hundreds name the group of rules, the rest the rule in it.
#pragma once

#include <string>
#include <string_view>

#include "finnish/analyser/suffix_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor::analyser {

inline constexpr const char* kBatch6 = "WordFormRules6";

// The state of one run of the batch.
struct SixthBatch {
  std::u16string BatchEntryWord;  // the word as it entered the batch
};

bool ParticipleAndFirstCaseRules(State& s, SixthBatch& b);            // 101..
bool IllativeAndTranslativeRules(State& s, SixthBatch&);              // 201..
bool GenitiveParticipleAndComparativeRules(State& s, SixthBatch& b);  // 301..
bool PossessiveAndLongVowelRules(State& s, SixthBatch&);              // 401..
bool ParticipleStemAndPersonRules(State& s, SixthBatch&);             // 501..
bool AttenuativeImperativeAndCliticRules(State& s, SixthBatch&);      // 601..
bool PluralCaseAndMergeRules(State& s, SixthBatch& b);                // 701..
bool MinenPartitiveAndPossessiveRules(State& s, SixthBatch&);         // 801..

namespace batch6 {

inline bool Found(const State& s) { return s.FoundFlag > 0; }
inline bool IsVerb(const State& s) { return s.CurrentClass == kClassVerb; }

// Looks the key up with cut letters off and ending added; true when found.
inline bool LookUp(State& s, int cut, std::u16string_view ending) {
  LookUpWord(s, cut, std::u16string(ending));
  return s.FoundFlag > 0;
}

// A find that the rule refuses is given up without a trace; true when a
// find stands.
inline bool Keep(State& s, Trial& trial, bool keep) {
  if (!Found(s)) return false;
  if (keep) return true;
  trial.Undo();
  return false;
}

// The verb in the current slot put into form (VerbForm 0 afterwards).
void Conjugate(State& s, int form);
// Whether a source token ends in an entry of a blank-delimited list, the
// way the word's own endings are tested.
bool TokenEndsIn(std::u16string_view token, const EndingList& list);
// The numeric value of a text is above 0.
bool NumberAbove0(std::u16string_view text);
// The tracked possessive's subject ("their" gives "they", "his" "he", "its"
// "it"); "" for any other possessive.
std::u16string SubjectOfTracked(const State& s, std::u16string_view they, std::u16string_view he,
                                std::u16string_view it);

}  // namespace batch6

}  // namespace kelvor::analyser
