// The state that only the English-to-Finnish rules read and write.
//
// The variables keep the names the rules use; a rule reaches them through
// its State as EnFi(s).Name. The sentence group is reset with the State's
// own (state/direction_state.h) at each sentence head. A new variable that
// only these rules use goes into its group here, not into State.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/direction_state.h"
#include "state/state.h"

namespace kelvor {

// Kept from word to word within a sentence.
struct EnFiSentenceState {
  // The source position of the last modifier the second stage saw, for the
  // verb-phrase form rules (a verb two words after it).
  int ModifierPosition = 0;
  // The output word of a plural noun subject standing before "has", "have"
  // or "had", kept by the first stage until the possession rule puts it back
  // into the subject's slot.
  std::u16string RememberedSubjectNoun;
  // The nominative of a one-word adjective the first stage put in the
  // object's genitive right after a verb, and its slot (0 when none), so
  // that a plural noun after it can give it the noun's own case.
  std::u16string ObjectModifierNominative;
  int ObjectModifierSlot = 0;
  // The modifiers the second stage put in the genitive after a possessive
  // determiner, each as (genitive, nominative), so that a plural owner in
  // the adessive can give them its own number ("vanhan" from "vanha" becomes
  // "vanhoilla", which the genitive alone cannot say).
  std::vector<std::pair<std::u16string, std::u16string>> DeterminerModifierGenitives;
  // The words of an adjective and plural noun the first stage joined in the
  // nominative or partitive plural, each as (form, nominative), so that an
  // owner in the adessive can rebuild them in its case ("vanhat naapurit"
  // of "vanha naapuri" becomes "vanhoilla naapureilla").
  std::vector<std::pair<std::u16string, std::u16string>> PluralPhraseNominatives;
  // The one-word modifiers the first stage joined to their noun in the
  // nominative ("vanha" of "vanha naapuri"), so that a singular owner in the
  // adessive can give them its case ("vanhalla naapurilla").
  std::vector<std::u16string> JoinedModifiers;
  // The output slot of the "we" that an English "let's" became (0 when
  // none): its verb is a suggestion, the Finnish present passive.
  int SuggestionSubjectSlot = 0;
  // A prepositional phrase of the sentence ended at its caller: the raised
  // result that the listed -inen rule of the next phrase would still read.
  bool PhraseEndedBefore = false;
  // A negative yes/no question read in the statement's order ("Didn't she
  // see him?" as "She did not see him?"), whose negation verb asks.
  bool NegationAsks = false;
};

struct EnFiState final : DirectionState, EnFiSentenceState {
  void ResetRunStart() override { ResetSentenceHead(); }
  void ResetSentenceHead() override { static_cast<EnFiSentenceState&>(*this) = EnFiSentenceState{}; }

  // In no group, kept for the whole program run (no reset clears it): set once
  // a word of the military list has been translated, so that a later "strike"
  // is read as an attack.
  int MilitaryWordSeen = 0;
};

// The English-to-Finnish part of the state.
inline EnFiState& EnFi(State& s) { return PartOf<EnFiState>(s, kEnglishFinnishPart); }
inline const EnFiState& EnFi(const State& s) { return PartOf<EnFiState>(s, kEnglishFinnishPart); }

}  // namespace kelvor
