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

#include "driver/state/rule.h"
#include "driver/state/state.h"
#include "finnish/analyser/suffix_rules.h"

namespace kelvor::analyser {

inline constexpr const char* kProc8 = "WordFormRules8";

// What one run of the batch keeps while it runs.
struct LastBatch {
  std::u16string key;    // the batch's own copy of the word
  int cut = 0;           // letters cut before a head noun, or the distance to a negation word
  std::u16string added;  // the text a rule adds to the word
  std::u16string also;   // "also" when the clitic -kin was cut from the key
};

// One way of finding a base form: a lookup, or one of the base-form finders.
enum class Finder { kLookUp, kVerb, kNoun, kCase };

struct Find {
  Finder finder = Finder::kLookUp;
  int type = 0;                   // the suffix table of a verb or noun finder
  int cut = 0;                    // letters cut (for the case finder: its cut argument)
  const char16_t* add = nullptr;  // nullptr ends a row's list of ways
};

constexpr Find ByLookUp(int cut, const char16_t* add = u"") {
  return {Finder::kLookUp, 0, cut, add};
}
constexpr Find ByVerb(int type, int cut, const char16_t* add = u"") {
  return {Finder::kVerb, type, cut, add};
}
constexpr Find ByNoun(int type, int cut) { return {Finder::kNoun, type, cut, u""}; }
constexpr Find ByCase(int cut) { return {Finder::kCase, 0, cut, u""}; }

// Tries the ways in order while nothing is found; true when one found the
// word (its reading appended as a new slot).
bool FindFirst(State& s, std::initializer_list<Find> ways);
bool FindFirst(State& s, const Find* ways, std::size_t count);

// A rule of the batch that tests the ending of the key, tries its ways and
// records what the ending means for any reading found.
struct FindRow {
  int rule = 0;
  const char16_t* list = u"";
  Find ways[4] = {};
  unsigned flags = 0;                 // kPlural, kGenitive, kIngFlag
  const char16_t* pending = nullptr;  // nullptr: PendingWord untouched
  int verb_form = -1;                 // -1: VerbForm untouched
};

// Whether the key's ending is in the row's list and one of its ways found
// the word; the row's features are then recorded.
bool TryFindRow(State& s, const FindRow& row);

// Runs the rows in order; true when one of them found the word.
template <std::size_t N>
bool RunFindRows(State& s, const FindRow (&rows)[N]) {
  for (const FindRow& row : rows) {
    if (!Rule(s, kProc8, row.rule, [&] { return EndsIn(s.LookupKey, row.list); })) continue;
    if (TryFindRow(s, row)) return true;
  }
  return false;
}

// The key without its last n letters (empty when it is shorter).
std::u16string CutKey(const std::u16string& key, long n);

bool LastBatchCaseRules(State& s, LastBatch& b);
bool LastBatchCliticAndPersonRules(State& s, LastBatch& b);
bool LastBatchInfinitiveAndParticipleRules(State& s, LastBatch& b);
bool LastBatchNameRules(State& s, LastBatch& b);

}  // namespace kelvor::analyser
