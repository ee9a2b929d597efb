// The rule families of AnalyseNounCase, in the order they run, and the row
// type of its stem rules.
//
// Rule numbers: the hundreds name the family (1 the entry, 2 the whole-word
// rules, 3 the guarded case rules, 4 to 7 the four blocks of stem rules),
// the rest the rule in it.
#pragma once

#include <optional>
#include <string>

#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor::noun_case {

inline constexpr const char* kNounCase = "AnalyseNounCase";

// What one call keeps while it runs.
struct Call {
  int CaseEndingLength = 0;
  std::u16string StemSuffix;
  // LookupKey as it entered (after the empty-key fallback).
  std::u16string EntryKey;
  // Where the last three letters of EntryKey stand in CaseEndings (the blank
  // before them), 0 when they are no case ending.
  long CaseColumn = 0;
  // The state before the stem candidate that is found now, so that a filter
  // row that refuses it leaves no trace of it.
  std::optional<Trial> hit;
  // The source position of a reflexive the word was moved onto (0: none),
  // put back when the word is not found.
  int ReflexiveIndex = 0;
};

// Each family returns true when the procedure ends there (TranslateAdessive
// is then not run).
bool WholeWordRules(State& s, Call& c);
bool GuardedCaseRules(State& s, Call& c);
bool StemRules(State& s, Call& c);

// The preposition of the entered word's case ending (the column CaseColumn
// of CasePrepositions); "" when it had none.
std::u16string EntryCasePreposition(const State& s, const Call& c);

enum : unsigned {
  kPlural = 1,           // PluralFlag := 1 on a hit
  kPluralAlways = 2,     // PluralFlag := 1 after the tries, found or not
  kReturn = 4,           // a hit ends the procedure
  kFollowOn = 8,         // further tries of the rule before, with their own features
  kAdjectival = 16,      // the verb made a past participle, class 5
  kIngForm = 32,         // the verb made an -ing form of word_class
  kMoreForm = 64,        // "more " before the translation
  kTheirSubject = 128,   // TrackedPossessive "their", PluralSubjectFlag 1
  kUpToAdjective = 256,  // a hit of a class above 5 is undone
};

// A stem rule: while nothing is found, the ending test, then the tries in
// order until one finds, a guard on the class of the hit (a refused hit
// leaves no trace), then what the hit records. A hit does not end the
// procedure unless the row says so: the rules after it are skipped while it
// stands, and a filter row may still refuse it.
struct StemRule {
  int rule = 0;
  analyser::EndingList list = u"";
  analyser::Ending ending = analyser::Ending::kIn;
  analyser::Context context = analyser::Context::kNone;
  analyser::Look tries[4] = {};
  int n = 0;  // letters tested; 0: the length of the list's first entry
  analyser::Guard guard = analyser::Guard::kNone;
  unsigned flags = 0;
  const char16_t* pending = nullptr;  // nullptr: PendingWord untouched
  int verb_form = analyser::kKeep;    // VerbForm, set before the verb forms below
  int word_class = analyser::kKeep;
  const char16_t* after = nullptr;  // text put after the translation
  const char16_t* fixed = nullptr;  // a slot of this text and word_class, no lookup
};

// Tries a row's candidates; true when one was found and kept (its features
// recorded and c.hit holding the state before it).
bool TryStemRule(State& s, Call& c, const StemRule& row);

}  // namespace kelvor::noun_case
