#include "state/trial.h"

#include <memory>
#include <vector>

namespace kelvor {

namespace {
// Copies of the word's state not lent at the moment. Trials are made and
// ended on the thread that translates, so each thread keeps its own.
class WordStatePool {
 public:
  WordState* Take() {
    if (free_.empty()) {
      owned_.push_back(std::make_unique<WordState>());
      return owned_.back().get();
    }
    WordState* word = free_.back();
    free_.pop_back();
    return word;
  }
  void Give(WordState* word) { free_.push_back(word); }

 private:
  std::vector<std::unique_ptr<WordState>> owned_;
  std::vector<WordState*> free_;
};

WordStatePool& Pool() {
  thread_local WordStatePool pool;
  return pool;
}

// The texts a trial of lookups alone leaves out of its copy.
constexpr std::u16string WordState::*kTextsLookupsLeave[] = {
    &WordState::CurrentToken,    &WordState::TypedWord,       &WordState::TypedWordBackup,
    &WordState::VerbEndingToken, &WordState::AnalyserWord,    &WordState::SavedAnalyserKey,
};

// Holds the word's texts that lookups leave aside while the rest of the
// word's state is copied, and gives them back after (moves, not copies).
class TextsAside {
 public:
  explicit TextsAside(WordState& word) : word_(word) {
    for (size_t i = 0; i < std::size(kTextsLookupsLeave); ++i) {
      texts_[i] = std::move(word_.*kTextsLookupsLeave[i]);
    }
  }
  ~TextsAside() {
    for (size_t i = 0; i < std::size(kTextsLookupsLeave); ++i) {
      word_.*kTextsLookupsLeave[i] = std::move(texts_[i]);
    }
  }
  TextsAside(const TextsAside&) = delete;
  TextsAside& operator=(const TextsAside&) = delete;

 private:
  WordState& word_;
  std::u16string texts_[std::size(kTextsLookupsLeave)];
};
}  // namespace

Trial::Trial(State& s) : Trial(s, false) {}

Trial::Trial(State& s, LookupsOnly) : Trial(s, true) {}

Trial::Trial(State& s, bool lookups_only)
    : s_(s),
      word_(Pool().Take()),
      target_index_(s.TargetIndex),
      next_slot_(s.TargetIndex + 1 < static_cast<int>(s.TargetTokens.size()) &&
                         s.TargetIndex + 1 >= 1
                     ? s.TargetTokens[static_cast<size_t>(s.TargetIndex + 1)]
                     : std::u16string()),
      next_genitive_(s.TargetIndex + 1 < static_cast<int>(s.GenitiveFlags.size()) &&
                             s.TargetIndex + 1 >= 1
                         ? s.GenitiveFlags[static_cast<size_t>(s.TargetIndex + 1)]
                         : 0),
      lookups_only_(lookups_only) {
  if (lookups_only_) {
    const TextsAside aside(s);
    *word_ = static_cast<const WordState&>(s);
  } else {
    *word_ = static_cast<const WordState&>(s);
  }
}

Trial::~Trial() {
  if (word_ != nullptr) Pool().Give(word_);
}

Trial::Trial(Trial&& other) noexcept
    : s_(other.s_),
      word_(other.word_),
      target_index_(other.target_index_),
      next_slot_(std::move(other.next_slot_)),
      next_genitive_(other.next_genitive_),
      lookups_only_(other.lookups_only_) {
  other.word_ = nullptr;
}

void Trial::Undo() {
  // The compound flags say how far the analysis of the whole word has come;
  // once set they hold until the next word, whatever a candidate made of it.
  const bool compound = s_.CompoundInProgress;
  const int compound_part = s_.CompoundPartFlag;
  const int compound_retry = s_.CompoundRetryFlag;
  if (lookups_only_) {
    const TextsAside aside(s_);
    static_cast<WordState&>(s_) = *word_;
  } else {
    static_cast<WordState&>(s_) = *word_;
  }
  s_.CompoundInProgress = compound;
  s_.CompoundPartFlag = compound_part;
  s_.CompoundRetryFlag = compound_retry;
  s_.TargetIndex = target_index_;
  s_.setSlotAt(target_index_ + 1, next_slot_);
  s_.setGenitiveAt(target_index_ + 1, next_genitive_);
  s_.FoundFlag = 0;
}

}  // namespace kelvor
