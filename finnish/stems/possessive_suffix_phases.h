// The phases of the possessive-suffix analysis and what they share.
//
// Each phase runs its rules in order on the state of one call; it returns
// true when a rule ended the analysis (a hit accepted, or the word given up).
// A rule tries a chain of candidates, each only while nothing has been found;
// the first hit may be refused by a class check, which leaves no trace.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "finnish/analyser/suffix_rules.h"
#include "finnish/stems/stem_candidates.h"
#include "state/state.h"
#include "state/trial.h"

namespace kelvor::possessive {

inline constexpr const char* kProc = "AnalysePossessiveSuffix";

using stems::Candidate;
using stems::Cut;
using stems::Found;
using stems::NounTable;
using stems::VerbTable;

// The state of one call; nothing survives it.
struct Possessive {
  explicit Possessive(State& s) : EntryKey(s.LookupKey) {}

  const std::u16string EntryKey;
  // The English for the suffix ("my", "as my" ...), or a clause put before
  // the slot.
  std::u16string PossessiveWord;
  std::u16string SubjectWord;
  // The suffix's length; from the agent participles on, the length of the
  // ending they recognise.
  int SuffixLength = 0;
  // The state before the hit that stands, so that a later rule can take the
  // hit back without a trace.
  std::optional<Trial> before_hit;
  std::u16string key_before_hit;  // the base-form finders leave their key
};

// Tries the candidates in turn until one is found; the hit must pass the
// check or it is undone. True when this chain's hit stands; false, trying
// nothing, when an earlier hit already stands.
bool TryChain(State& s, Possessive& p, std::initializer_list<Candidate> chain,
              analyser::Guard check = analyser::Guard::kNone);
// Takes back the hit that stands (FoundFlag 0, the slot and the word state as
// before it).
void UndoHit(State& s, Possessive& p);
// Takes back a standing hit of class 9.
void UndoClass9(State& s, Possessive& p);

// The letters of the key from `start` (1-based), `length` of them; a start
// before the key's first letter is out of range, and a rule testing it does
// not fire.
std::u16string KeyLetters(const State& s, long start, long length);

// The last two letters of the entry key naming the person: "ni", "si", "ne"
// (from -nne) or "me" (from -mme); "" for the third person.
std::u16string PersonLetters(const Possessive& p);
// The word of the four persons ("ni", "si", "ne", "me") from a table written
// in that order, or `third` for any other ending.
std::u16string ByPerson(const Possessive& p, std::u16string_view third, std::u16string_view ni,
                        std::u16string_view si, std::u16string_view ne, std::u16string_view me);

// The possessive of the key's suffix: "my" for -ni, "your" for -si, "our"
// for -mme, the tracked possessive for -nsa; `otherwise` for any other.
std::u16string PossessiveOfSuffix(const State& s, std::u16string_view otherwise);

bool GenitivePluralAndInfinitiveRules(State& s, Possessive& p);
bool FixedNounEndingRules(State& s, Possessive& p);
bool PersonAndStemRules(State& s, Possessive& p);
bool BaseFormParticipleAndEssiveRules(State& s, Possessive& p);
bool StrippedKeyRules(State& s, Possessive& p);
void ClosingRules(State& s, Possessive& p);

}  // namespace kelvor::possessive
