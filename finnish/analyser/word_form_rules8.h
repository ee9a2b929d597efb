// The last rule batch of the word-form analyser (WordFormRules8): compound
// heads, capitalised words, the elative family, negated passives, clitics,
// person endings, the third infinitive, essives with a possessive suffix,
// participles, and proper, place and street names; a word none of its rules
// completes goes to the compound splitter.
//
// Unlike the earlier batches its rules are nested: several shorten or
// rewrite the key for the rules after them and put it back from the batch's
// own copy of the word.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "finnish/analyser/suffix_rules.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor::analyser {

inline constexpr const char* kProc8 = "WordFormRules8";

// What one run of the batch keeps while it runs.
struct LastBatch {
  std::u16string key;    // the batch's own copy of the word
  int cut = 0;           // letters cut before a head noun, or the distance to a negation word
  std::u16string added;  // the text a rule adds to the word
  std::u16string also;   // "also" when the clitic -kin was cut from the key
};

// The key without its last n letters (empty when it is shorter).
std::u16string CutKey(const std::u16string& key, long n);

bool LastBatchCaseRules(State& s, LastBatch& b);
bool LastBatchCliticAndPersonRules(State& s, LastBatch& b);
bool LastBatchInfinitiveAndParticipleRules(State& s, LastBatch& b);
bool LastBatchNameRules(State& s, LastBatch& b);

}  // namespace kelvor::analyser
