// The working values and the rule groups of InflectPrepositionalPhrase, in
// the order they run; each group returns true when it ended the call.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/slot_actions.h"
#include "state/state.h"

namespace kelvor::prepositional_phrase {

inline constexpr const char* kProc = "InflectPrepositionalPhrase";

struct Phrase {
  int preposition_slot = 0;
  // The Finnish case ending of the phrase ("ssa", "lle" ...).
  std::u16string ending;
  // CutCount as the second paradigm run left it.
  int saved_cut = 0;
  // "lle" when the slot before the noun ends in it.
  std::u16string previous_allative;
  // ParadigmEndings slot of the stem the case ending goes on: 5 singular,
  // 6 plural.
  size_t k = 5;
  // What the phrase tells its caller: kHandled or kLeave when a rule
  // finished the word, else kGoOn.
  Finish said = Finish::kGoOn;
  // The case ending as the preposition's lookup gave it, before the word's
  // harmony: the ending it put on the stem ending.
  std::u16string appended;
  // The noun became its own illative ("Helsinkiin").
  bool illative_made = false;
  // The allative came from the place-noun table or from a verb of putting
  // ("järvelle", "mökille", "pöydälle"): it is not doubled into the illative.
  bool listed_series = false;
};

// Entry rules: -minen nouns, proper names, quantity words and the words the
// procedure leaves alone.
bool EntryRules(State& s);
// The preposition's slot and the case ending.
bool CaseEndingRules(State& s, Phrase& p);
// Adjustments of the ending and the word shapes finished on their own.
bool WordShapeRules(State& s, Phrase& p);
// The illative before a further preposition and the ordinary finish.
void FinishRules(State& s, Phrase& p);

// The word as its stem with the case ending: the slot without its last
// CutCount letters, then ParadigmEndings slot k.
std::u16string StemForm(const State& s, const Phrase& p);
// The ending's a and ä made to agree with the current word's harmony
// vowel, both ways; for an ending only, never for the word's own letters.
std::u16string Harmonised(const State& s, std::u16string_view ending);
// The first character unchanged by lower-casing (a digit, a sign, an empty
// text pass).
bool PassesLowerCaseTest(std::u16string_view text);
// The code of a phrase whose noun is finished directly after its
// preposition: before a mark the preposition is absorbed into the noun,
// otherwise the noun is coded "01".
void CodeFinishedPhrase(State& s, const Phrase& p);
// Ends the phrase with an answer for the caller.
void Leave(Phrase& p, Finish said);
// The noun coded `code` and the phrase ended as handled.
inline bool FinishPhraseWith(State& s, Phrase& p, std::u16string_view code) {
  AppendCode(s, code);
  Leave(p, Finish::kHandled);
  return true;
}

}  // namespace kelvor::prepositional_phrase
