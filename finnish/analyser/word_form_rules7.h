// The seventh rule batch of the word-form analyser, in the order its groups
// of rules run. Each group returns true when one of its rules ended the
// analysis. The batch starts again from the word as it entered the analyser;
// some rules cut a clitic off the key and go on, and fixed restart points put
// the entry word back and clear the pending words.
//
// Rule numbers: the hundreds name the group, the rest the rule in it.
#pragma once

#include <initializer_list>
#include <string>

#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kSeventh = "WordFormRules7";

// What one run of the batch keeps between its rules.
struct SeventhBatch {
  std::u16string entry_word;  // the word as it entered the batch
  std::u16string held_text;   // English words a rule prepares for later rules ("also" ...)
};

// Tries the candidates in order while nothing is kept; a find that the guard
// refuses is undone and the next candidate tried. Returns the 1-based number
// of the candidate kept, 0 when none (FoundFlag 0, nothing left behind).
int FirstKept(State& s, std::initializer_list<Look> looks, Guard guard = Guard::kNone);
// The current word's slot takes the genitive mark.
inline void MarkGenitive(State& s) { s.setGenitive(0, 1); }

bool SeventhCliticAndPersonRules(State& s, SeventhBatch& b);
bool SeventhPluralCaseAndNameRules(State& s, SeventhBatch& b);
bool SeventhRestartAndElativeRules(State& s, SeventhBatch& b);
bool SeventhParticipleAndCliticCutRules(State& s, SeventhBatch& b);
bool SeventhComparativeAndIllativeRules(State& s, SeventhBatch& b);
bool SeventhPluralGenitiveAndKinRules(State& s, SeventhBatch& b);
bool SeventhUnFormAndPluralVerbRules(State& s, SeventhBatch& b);
bool SeventhClosingRules(State& s, SeventhBatch& b);

}  // namespace kelvor::analyser
