// A candidate that a rule may reject.
//
// A rule that looks a candidate up and may then refuse it leaves no trace
// when it refuses: the word's state (the WordState group: class, headword,
// entry record, number, verb form, key, typed word ...), TargetIndex, the slot
// after it that the lookup wrote and that slot's genitive flag are as they
// were before the trial. The compound flags belong to the analysis of the
// whole word (once set they hold until the next word) and keep their values.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "state/state.h"

namespace kelvor {

// What a trial saves (defined where trials are made).
struct TrialCopy;

class Trial {
 public:
  // A trial of dictionary lookups alone. The dictionary never reads or
  // writes the texts of the word as typed (CurrentToken, TypedWord,
  // TypedWordBackup, VerbEndingToken) nor the analyser's (AnalyserWord,
  // SavedAnalyserKey), so such a trial leaves them out of its copy: they
  // may be as long as the word, and a splitter that tries a candidate at
  // every letter would copy them once per candidate.
  struct LookupsOnly {};

  explicit Trial(State& s);
  Trial(State& s, LookupsOnly);
  ~Trial();
  Trial(const Trial&) = delete;
  Trial& operator=(const Trial&) = delete;
  Trial(Trial&& other) noexcept;
  // Puts everything back as it was when the trial began; FoundFlag is 0.
  void Undo();
  // The same, except that the named fields of the word keep what the trial
  // made of them (a probe that only decides the key, say).
  template <typename... Field>
  void UndoKeeping(Field WordState::*... kept) {
    WordState& word = s_;
    auto now = std::make_tuple(std::move(word.*kept)...);
    Undo();
    std::apply([&](auto&... value) { ((word.*kept = std::move(value)), ...); }, now);
  }

 private:
  Trial(State& s, bool lookups_only);

  State& s_;
  // The word's state as it was, in a copy lent by a per-thread pool: most
  // trials are never undone, and a copy whose texts already have room is
  // taken without asking the heap. The texts of the word as typed are left
  // out of the copy: a keeper in the same loan saves them at their first
  // write (they may be as long as a hyphen-joined line, read part by part).
  TrialCopy* saved_;
  int target_index_;
  std::u16string next_slot_;
  int next_genitive_;
  bool lookups_only_ = false;
};

}  // namespace kelvor
