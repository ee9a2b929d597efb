// Candidates of the stem analysers: a plain lookup of the key with some
// final letters cut and an ending added, or the same handed to the verb or
// noun base-form finder with its table type.
#pragma once

#include <initializer_list>
#include <string_view>

#include "finnish/analyser/suffix_rules.h"
#include "state/state.h"

namespace kelvor::stems {

struct Candidate {
  enum class Via { kLookUp, kVerbTable, kNounTable };
  Via via = Via::kLookUp;
  int table = 0;
  int cut = 0;
  std::u16string_view add;
};

constexpr Candidate Cut(int cut, std::u16string_view add) {
  return {Candidate::Via::kLookUp, 0, cut, add};
}
constexpr Candidate VerbTable(int table, int cut, std::u16string_view add) {
  return {Candidate::Via::kVerbTable, table, cut, add};
}
constexpr Candidate NounTable(int table, int cut, std::u16string_view add) {
  return {Candidate::Via::kNounTable, table, cut, add};
}

inline bool Found(const State& s) { return s.FoundFlag > 0; }

// Tries the candidates in turn while nothing is found (none at all when a
// hit already stands); true when a hit stands.
bool TryFirst(State& s, std::initializer_list<Candidate> chain);

// The verb in the slot put into a form (1 simple past, 2 past participle),
// VerbForm 0 after.
void PutVerbInForm(State& s, int form);
// The slot := text + the slot.
void Prefix(State& s, std::u16string_view text);
// The subject pronoun of a third-person possessive: "their" gives "they",
// "his" "he", "its" "it"; any other word is returned as it is.
std::u16string SubjectOfTracked(std::u16string_view tracked);

}  // namespace kelvor::stems

namespace kelvor {

// The key's last `n` letters, with a blank on each side, are an entry of the
// list (a shorter key only whole).
inline bool KeyEndsIn(const State& s, const analyser::EndingList& list, long n) {
  return analyser::EndsIn(s.LookupKey, list, analyser::Ending::kIn, n);
}

}  // namespace kelvor
