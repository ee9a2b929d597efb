// The working state of one call of TokeniseSentence, shared by the blocks of
// join rules (join_rules_*.cpp). Internal to the tokeniser.
#pragma once

#include <string>
#include <vector>

#include "core/ustr.h"
#include "state/rule.h"
#include "state/state.h"

namespace kelvor {

// Slots of SourceTokens where a trigger word stands, kept while one sentence
// is tokenised so that a later word can be joined to it (0 = none). Each is
// named after the word that saves it.
struct SavedPositions {
  int NegationPosition = 0;
  int EtteiNegationPosition = 0;
  int EtteiPosition = 0;
  int NostaaPosition = 0;
  int NostaaPosition2 = 0;
  int PaasePosition = 0;
  int SytyttaaPosition = 0;
  int PeriaPosition = 0;
  int HyokataPosition = 0;
  int KavivatPosition = 0;
  int JattaaPosition = 0;
  int JattaaPosition2 = 0;
  int JattaaPosition3 = 0;
  int LaittaaPosition = 0;
  int OnPosition = 0;
  int OnPosition2 = 0;
  int AstuuPosition = 0;
  int KaivaaPosition = 0;
  int OttaaPosition = 0;
  int OttiPosition = 0;
  int OtaPosition = 0;
  int PitiPosition = 0;
  int PitaaPosition = 0;
  int OlisiPosition = 0;
  int OlisiVoinutPosition = 0;
  int OliPosition = 0;
  int OllutPosition = 0;
  int VetaaPosition = 0;
  int VetaaPosition2 = 0;
  int KaataaPosition = 0;
  int MitaPosition = 0;
  int PaastaPosition = 0;
  int TehdaPosition = 0;
  int TehdaPosition2 = 0;
  int PendingVerbPosition = 0;
  int NegationVerbPosition = 0;
  int EiOlePosition = 0;
  int EiVoiPosition = 0;
  int JouduPosition = 0;
  int EivatPosition = 0;
  int EivatPosition2 = 0;
  int EikoPosition = 0;
  int AinaPosition = 0;
  int EdesPosition = 0;
  int OvatPosition = 0;
  int PitaisiPosition = 0;
  int ModalPosition = 0;
  int SaadaPosition = 0;
  int KutsuPosition = 0;
  int PaastiinPosition = 0;
  int IsPosition = 0;
  int OlenPosition = 0;
  int KirjataPosition = 0;
  int PelastaaPosition = 0;
  int JaPosition = 0;
  int MihinPosition = 0;
  int PyytamaanPosition = 0;
  int LahellaPosition = 0;
  int PaasiPosition = 0;
  int MaksaaPosition = 0;
};

// Every saved position, so that positions left pointing past the current
// word can be cleared together. The assertion keeps the list complete.
inline constexpr int SavedPositions::*kAllSavedPositions[] = {
    &SavedPositions::NegationPosition,    &SavedPositions::EtteiNegationPosition,
    &SavedPositions::EtteiPosition,       &SavedPositions::NostaaPosition,
    &SavedPositions::NostaaPosition2,     &SavedPositions::PaasePosition,
    &SavedPositions::SytyttaaPosition,    &SavedPositions::PeriaPosition,
    &SavedPositions::HyokataPosition,     &SavedPositions::KavivatPosition,
    &SavedPositions::JattaaPosition,      &SavedPositions::JattaaPosition2,
    &SavedPositions::JattaaPosition3,     &SavedPositions::LaittaaPosition,
    &SavedPositions::OnPosition,          &SavedPositions::OnPosition2,
    &SavedPositions::AstuuPosition,       &SavedPositions::KaivaaPosition,
    &SavedPositions::OttaaPosition,       &SavedPositions::OttiPosition,
    &SavedPositions::OtaPosition,         &SavedPositions::PitiPosition,
    &SavedPositions::PitaaPosition,       &SavedPositions::OlisiPosition,
    &SavedPositions::OlisiVoinutPosition, &SavedPositions::OliPosition,
    &SavedPositions::OllutPosition,       &SavedPositions::VetaaPosition,
    &SavedPositions::VetaaPosition2,      &SavedPositions::KaataaPosition,
    &SavedPositions::MitaPosition,        &SavedPositions::PaastaPosition,
    &SavedPositions::TehdaPosition,       &SavedPositions::TehdaPosition2,
    &SavedPositions::PendingVerbPosition, &SavedPositions::NegationVerbPosition,
    &SavedPositions::EiOlePosition,       &SavedPositions::EiVoiPosition,
    &SavedPositions::JouduPosition,       &SavedPositions::EivatPosition,
    &SavedPositions::EivatPosition2,      &SavedPositions::EikoPosition,
    &SavedPositions::AinaPosition,        &SavedPositions::EdesPosition,
    &SavedPositions::OvatPosition,        &SavedPositions::PitaisiPosition,
    &SavedPositions::ModalPosition,       &SavedPositions::SaadaPosition,
    &SavedPositions::KutsuPosition,       &SavedPositions::PaastiinPosition,
    &SavedPositions::IsPosition,          &SavedPositions::OlenPosition,
    &SavedPositions::KirjataPosition,     &SavedPositions::PelastaaPosition,
    &SavedPositions::JaPosition,          &SavedPositions::MihinPosition,
    &SavedPositions::PyytamaanPosition,   &SavedPositions::LahellaPosition,
    &SavedPositions::PaasiPosition,       &SavedPositions::MaksaaPosition,
};
static_assert(sizeof(SavedPositions) ==
                  sizeof(kAllSavedPositions) / sizeof(kAllSavedPositions[0]) * sizeof(int),
              "every saved position is listed in kAllSavedPositions");

class Tokeniser {
 public:
  explicit Tokeniser(State& state) : s(state), n(state.SourceTokenCount) {}

  State& s;
  int& n;  // SourceTokenCount: the slot of the current word
  SavedPositions p;
  std::vector<std::u16string> SplitWords;
  // What stood after each split word in the typed text: "" for a blank, the
  // tabs where one or more tabs stood.
  std::vector<std::u16string> SplitTabs;
  std::u16string Separator = u" ";
  // The plain separator after the current word: a blank, or the tabs typed
  // there, which the translation keeps in their place.
  std::u16string Gap = u" ";
  // Set by the "enää" join, which ends the word at once.
  bool WordEnded = false;

  // T(k): the token at slot k (out of range beyond the current word).
  const std::u16string& T(int k) const { return s.tokenRef(k); }
  // The same token as a view, for the comparisons with a literal that every
  // join rule makes: a view compares the lengths first, where a text compared
  // with a literal measures and compares the literal every time.
  std::u16string_view TV(int k) const { return s.tokenRef(k); }
  // The token lower-cased. The rules ask for the lower case of the current
  // word (and of the word two back) many times, so the last two answers are
  // kept until a token is written or the current slot moves.
  const std::u16string& LowerT(int k) const {
    const std::u16string& token = s.tokenRef(k);
    for (const LowerCase& kept : lower_) {
      if (kept.slot == k && kept.current == n && kept.writes == writes_) return kept.text;
    }
    LowerCase& kept = lower_[next_lower_];
    next_lower_ = 1 - next_lower_;
    kept.slot = k;
    kept.current = n;
    kept.writes = writes_;
    kept.text = Lower(token);
    return kept.text;
  }
  // Every token write of the tokeniser goes through here.
  void Set(int k, std::u16string_view text) {
    s.setTokenAt(k, text);
    ++writes_;
  }

  // Gives up the current word: the previous word becomes the current one.
  // The separator that followed the previous word is overwritten at the end
  // of the word, so any punctuation in it is carried over, not lost.
  void Drop();
  // T(position) := text, the current word is dropped, the position cleared.
  void JoinAt(int& position, std::u16string_view text);
  // T(n) := first, then a separator slot and the second word at n + 2.
  void Expand(std::u16string_view first, std::u16string_view second,
              std::u16string_view separator = u" ");
  // The separator before the current word takes a leading mark of the word
  // (" (") or a trailing mark of the previous word (") "); punctuation it
  // already holds is kept beside it.
  void SetLeadingSeparator(char16_t mark);
  void SetTrailingSeparator(char16_t mark);
  // Moves a trailing punctuation mark of the current word into its
  // separator, as the tail rules do for every word.
  void MoveTrailingMarkToSeparator(char16_t mark);
  // The separator written after the current word, with carried punctuation.
  std::u16string FinalSeparator() const;
  // Rule 105 writes a quote separator after the word; the end of the word
  // keeps it only at the slot where it was written in this sentence.
  int QuoteSeparatorSlot = 0;
  // The slot of a number that has already taken a group of digits, so that
  // "1 000 000" keeps joining.
  int NumberGroupSlot = 0;
  void ResetWord() {
    Separator = u" ";
    Gap = u" ";
    CarriedSeparator.clear();
  }
  // The word at index i of SplitWords begins: a tab after it is its
  // separator.
  void StartSplitWord(size_t i) {
    ResetWord();
    if (i < SplitTabs.size() && !SplitTabs[i].empty()) {
      Gap = SplitTabs[i];
      Separator = Gap;
    }
  }

 private:
  struct LowerCase {
    int slot = -1;
    int current = -1;
    unsigned long writes = 0;
    std::u16string text;
  };
  mutable LowerCase lower_[2];
  mutable int next_lower_ = 0;
  unsigned long writes_ = 0;
  std::u16string CarriedSeparator;
};

// The blocks of join rules, in the order in which they run for each word.
void JoinNegationsAndParticles(Tokeniser& t);    // rules 1 to 67
void JoinNumbersQuotesAndPhrases(Tokeniser& t);  // rules 68 to 121
void JoinDistantParticles(Tokeniser& t);         // rules 122 to 245
void JoinTailRules(Tokeniser& t);                // rules T1 to T39

// The verb + particle pairs of the tail rules.
bool IsPairVerb(std::u16string_view verb);
bool IsPairParticle(std::u16string_view particle);
bool IsVerbParticlePair(std::u16string_view verb, std::u16string_view particle);

}  // namespace kelvor
