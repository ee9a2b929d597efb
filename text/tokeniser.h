// The working state of one call of TokeniseSentence, shared by the blocks of
// join rules (join_rules_*.cpp). Internal to the tokeniser.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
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

class JoinGate;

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
  // Whether the current word is the sentence's last split word.
  bool LastSplitWord = false;
  // The gate whose words are being learnt (JoinGate), else null.
  JoinGate* learning = nullptr;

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
  // What the run gates (JoinGate) ask of the current word lower-cased: a
  // hash of it and whether it holds a blank. Kept like LowerT's answers.
  struct WordKey {
    uint32_t hash = 0;
    bool blank = false;
  };
  const WordKey& CurrentWordKey() const {
    if (key_current_ != n || key_writes_ != writes_) {
      const std::u16string& word = LowerT(n);
      key_.hash = WordHash(word);
      key_.blank = word.find(u' ') != std::u16string::npos;
      key_current_ = n;
      key_writes_ = writes_;
    }
    return key_;
  }
  static uint32_t WordHash(std::u16string_view word) {
    uint32_t hash = 2166136261u;
    for (char16_t c : word) hash = (hash ^ c) * 16777619u;
    return hash;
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
  // Per split word, whether it ends in a comma the user typed before an
  // opening quote and the one the cleaning writes there (rule 29 drops the
  // typed one); empty when no word does. Whether the current word does.
  std::vector<bool> TypedCommaWords;
  bool WordTypedComma = false;
  // The separator slot after such a word, where rule 11 put the cleaning's
  // comma; 0 when there is none in this sentence.
  int TypedCommaSlot = 0;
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
  mutable WordKey key_;
  mutable int key_current_ = -1;
  mutable unsigned long key_writes_ = 0;
  unsigned long writes_ = 0;
  std::u16string CarriedSeparator;
};

// The words that can open a run of join rules. Most join rules begin with a
// test of the current word ("the word is on", "the word is one of ..."); a
// run of such rules can fire only for the words they name, so the run is
// skipped for any other word. A rule that fires may rewrite the word, but a
// skipped run fires nothing, and the next run asks again with the word as it
// then stands, so skipping changes no result.
//
// The words are learnt from the rules themselves: the first time a run is
// reached, its body runs once with every rule answering false at once, each
// rule giving the words its test needs (JoinRules). A rule whose test is not
// led by the current word keeps its run always open.
class JoinGate {
 public:
  template <typename Body>
  void Run(Tokeniser& t, Body&& body) {
    // Once learnt, a load tells so: call_once would take its slow path's
    // bookkeeping at every run of every word.
    if (!learnt_done_.load(std::memory_order_acquire)) [[unlikely]] {
      std::call_once(learnt_, [&] {
        t.learning = this;
        body();
        t.learning = nullptr;
      });
      learnt_done_.store(true, std::memory_order_release);
    }
    if (Opens(t)) body();
  }

  // The current word equals `word` once lower-cased.
  void AddLowerWord(std::u16string_view word) {
    const uint32_t hash = Tokeniser::WordHash(word);
    for (uint32_t bit : {hash & 255u, (hash >> 8) & 255u})
      filter_[bit / 64] |= uint64_t{1} << (bit % 64);
    words_.emplace_back(word);
  }
  // The current word, lower-cased, begins with `prefix`.
  void AddLowerPrefix(std::u16string_view prefix) { prefixes_.emplace_back(prefix); }
  // The current word, lower-cased, is an entry of the blank-separated list.
  // A word with a blank in it may match several entries with their blank,
  // so such a word always opens the run.
  void AddLowerList(std::u16string_view list) {
    opens_on_blank_ = true;
    size_t at = 0;
    while ((at = list.find_first_not_of(u' ', at)) != std::u16string_view::npos) {
      const size_t end = std::min(list.find(u' ', at), list.size());
      AddLowerWord(list.substr(at, end - at));
      at = end;
    }
  }
  void OpenAlways() { always_ = true; }

 private:
  // A word of the gate sets two bits of filter_ chosen by its hash: a word
  // that finds either bit clear is none of them, and most words are told so
  // without a comparison.
  bool MayHold(uint32_t hash) const {
    const uint32_t a = hash & 255u;
    const uint32_t b = (hash >> 8) & 255u;
    return ((filter_[a / 64] >> (a % 64)) & (filter_[b / 64] >> (b % 64)) & 1u) != 0;
  }
  bool Opens(const Tokeniser& t) const {
    if (always_) return true;
    const Tokeniser::WordKey& key = t.CurrentWordKey();
    if (key.blank && opens_on_blank_) return true;
    if (prefixes_.empty() && !MayHold(key.hash)) return false;
    const std::u16string& word = t.LowerT(t.n);
    if (MayHold(key.hash) && std::find(words_.begin(), words_.end(), word) != words_.end())
      return true;
    for (const std::u16string& prefix : prefixes_) {
      if (StartsWith(word, prefix)) return true;
    }
    return false;
  }

  std::once_flag learnt_;
  std::atomic<bool> learnt_done_{false};
  bool always_ = false;
  bool opens_on_blank_ = false;
  uint64_t filter_[4] = {};
  std::vector<std::u16string> words_;
  std::vector<std::u16string> prefixes_;
};

// The join rules. JoinRule(t, procedure, number, test) is a rule whose test
// is not led by the current word. JoinOn and its kin are rules that fire only
// when the current word is the one named and the rest of the test holds,
// which lets a JoinGate skip them for other words; while a gate learns its
// words, every rule answers false without testing anything. Each gives the
// rule's RuleAct, so its act is bounded as a Rule's is (state/rule.h).
struct AlwaysTrue {
  bool operator()() const { return true; }
};

template <typename Test>
RuleAct JoinRule(Tokeniser& t, const char* procedure, int number, Test&& test) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->OpenAlways();
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, test);
}

// The word is `word`.
template <typename Rest = AlwaysTrue>
RuleAct JoinOn(Tokeniser& t, const char* procedure, int number, std::u16string_view word,
            Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->AddLowerWord(Lower(word));
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] { return t.TV(t.n) == word && rest(); });
}

// The word is one of `words`.
template <typename Rest = AlwaysTrue>
RuleAct JoinOnAny(Tokeniser& t, const char* procedure, int number,
               std::initializer_list<std::u16string_view> words, Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    for (std::u16string_view word : words) t.learning->AddLowerWord(Lower(word));
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] {
    return std::find(words.begin(), words.end(), t.TV(t.n)) != words.end() && rest();
  });
}

// The word lower-cased is `word`.
template <typename Rest = AlwaysTrue>
RuleAct JoinOnLower(Tokeniser& t, const char* procedure, int number, std::u16string_view word,
                 Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->AddLowerWord(word);
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] { return t.LowerT(t.n) == word && rest(); });
}

// The word lower-cased is one of `words`.
template <typename Rest = AlwaysTrue>
RuleAct JoinOnLowerAny(Tokeniser& t, const char* procedure, int number,
                    std::initializer_list<std::u16string_view> words, Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    for (std::u16string_view word : words) t.learning->AddLowerWord(word);
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] {
    return std::find(words.begin(), words.end(), t.LowerT(t.n)) != words.end() && rest();
  });
}

// The word is an entry of the blank-separated list.
template <typename Rest = AlwaysTrue>
RuleAct JoinOnListed(Tokeniser& t, const char* procedure, int number, std::u16string_view list,
                  Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->AddLowerList(Lower(list));
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] { return InWordList(list, t.T(t.n)) && rest(); });
}

// The word lower-cased is an entry of the blank-separated list.
template <typename Rest = AlwaysTrue>
RuleAct JoinOnLowerListed(Tokeniser& t, const char* procedure, int number, std::u16string_view list,
                       Rest&& rest = Rest{}) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->AddLowerList(list);
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] { return InWordList(list, t.LowerT(t.n)) && rest(); });
}

// The word begins with `prefix`.
inline RuleAct JoinOnPrefix(Tokeniser& t, const char* procedure, int number,
                         std::u16string_view prefix) {
  if (t.learning != nullptr) [[unlikely]] {
    t.learning->AddLowerPrefix(Lower(prefix));
    return RuleAct(false, nullptr);
  }
  return Rule(t.s, procedure, number, [&] { return StartsWith(t.TV(t.n), prefix); });
}

// A trigger word whose position is saved for a later join: rule `rule`
// fires on the word (as typed, lower-cased, or as the word's beginning) and
// saves the word's position in `position`.
enum class Match { kExact, kLower, kPrefix };
struct Trigger {
  int rule;
  Match match;
  std::u16string_view word;
  int SavedPositions::*position;
};
inline void MarkTriggers(Tokeniser& t, const char* procedure,
                         std::initializer_list<Trigger> triggers) {
  for (const Trigger& trigger : triggers) {
    // The trigger's act is the position it keeps.
    const RuleAct fired =
        trigger.match == Match::kExact   ? JoinOn(t, procedure, trigger.rule, trigger.word)
        : trigger.match == Match::kLower ? JoinOnLower(t, procedure, trigger.rule, trigger.word)
                                         : JoinOnPrefix(t, procedure, trigger.rule, trigger.word);
    if (fired) t.p.*trigger.position = t.n;
  }
}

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
