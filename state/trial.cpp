#include "state/trial.h"

#include <memory>
#include <vector>

namespace kelvor {

struct TrialCopy {
  WordState word;
  // Whether the typed texts are left out of `word` for `typed` to keep.
  bool keeps_typed = false;
  State::TypedTextsKeeper typed;
};

namespace {
// Copies of the word's state not lent at the moment. Trials are made and
// ended on the thread that translates, so each thread keeps its own.
class WordStatePool {
 public:
  TrialCopy* Take() {
    if (free_.empty()) {
      owned_.push_back(std::make_unique<TrialCopy>());
      return owned_.back().get();
    }
    TrialCopy* saved = free_.back();
    free_.pop_back();
    return saved;
  }
  void Give(TrialCopy* saved) { free_.push_back(saved); }

 private:
  std::vector<std::unique_ptr<TrialCopy>> owned_;
  std::vector<TrialCopy*> free_;
};

WordStatePool& Pool() {
  thread_local WordStatePool pool;
  return pool;
}

// The texts a trial leaves out of its copy: the texts of the word as typed
// (a keeper saves them at their first write), and for a trial of lookups
// alone also the analyser's texts, which the dictionary never writes.
constexpr std::u16string WordState::*kTextsLeft[] = {
    &WordState::CurrentToken,    &WordState::TypedWord,    &WordState::TypedWordBackup,
    &WordState::VerbEndingToken, &WordState::AnalyserWord, &WordState::SavedAnalyserKey,
};
constexpr size_t kTypedTexts = 3;

// Holds the word's texts that a trial leaves out while the rest of the
// word's state is copied, and gives them back after (moves, not copies).
class TextsAside {
 public:
  TextsAside(WordState& word, bool lookups_only)
      : word_(word), count_(lookups_only ? std::size(kTextsLeft) : kTypedTexts) {
    for (size_t i = 0; i < count_; ++i) texts_[i] = std::move(word_.*kTextsLeft[i]);
  }
  ~TextsAside() {
    for (size_t i = 0; i < count_; ++i) word_.*kTextsLeft[i] = std::move(texts_[i]);
  }
  TextsAside(const TextsAside&) = delete;
  TextsAside& operator=(const TextsAside&) = delete;

 private:
  WordState& word_;
  size_t count_;
  std::u16string texts_[std::size(kTextsLeft)];
};
}  // namespace

Trial::Trial(State& s) : Trial(s, false) {}

Trial::Trial(State& s, LookupsOnly) : Trial(s, true) {}

Trial::Trial(State& s, bool lookups_only)
    : s_(s),
      saved_(Pool().Take()),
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
  // Short typed texts are copied with the rest, which costs less than a
  // keeper; the dictionary never writes them, so a trial of lookups alone
  // needs no keeper either.
  constexpr size_t kShortTypedTexts = 96;
  saved_->keeps_typed = !lookups_only_ && s.CurrentToken.size() + s.TypedWord.size() +
                                                  s.TypedWordBackup.size() >
                                              kShortTypedTexts;
  if (lookups_only_ || saved_->keeps_typed) {
    const TextsAside aside(s, lookups_only_);
    saved_->word = static_cast<const WordState&>(s);
  } else {
    saved_->word = static_cast<const WordState&>(s);
  }
  if (saved_->keeps_typed) {
    saved_->typed.kept = false;
    saved_->typed.outer = s.TypedKeepers;
    s.TypedKeepers = &saved_->typed;
  }
}

Trial::~Trial() {
  if (saved_ == nullptr) return;
  if (saved_->keeps_typed) {
    // Trials end in the reverse order of their start as a rule; the keeper
    // is unlinked wherever it stands.
    for (State::TypedTextsKeeper** link = &s_.TypedKeepers; *link != nullptr; link = &(*link)->outer) {
      if (*link == &saved_->typed) {
        *link = saved_->typed.outer;
        break;
      }
    }
  }
  Pool().Give(saved_);
}

Trial::Trial(Trial&& other) noexcept
    : s_(other.s_),
      saved_(other.saved_),
      target_index_(other.target_index_),
      next_slot_(std::move(other.next_slot_)),
      next_genitive_(other.next_genitive_),
      lookups_only_(other.lookups_only_) {
  other.saved_ = nullptr;
}

void Trial::Undo() {
  // The compound flags say how far the analysis of the whole word has come;
  // once set they hold until the next word, whatever a candidate made of it.
  const bool compound = s_.CompoundInProgress;
  const int compound_part = s_.CompoundPartFlag;
  const int compound_retry = s_.CompoundRetryFlag;
  if (lookups_only_ || saved_->keeps_typed) {
    const TextsAside aside(s_, lookups_only_);
    static_cast<WordState&>(s_) = saved_->word;
  } else {
    static_cast<WordState&>(s_) = saved_->word;
  }
  // A keeper that saved the typed texts saved them before the first write:
  // they go back as they were, and the keeper stands for what comes next.
  if (saved_->keeps_typed && saved_->typed.kept) {
    s_.CurrentToken = std::move(saved_->typed.current_token);
    s_.TypedWord = std::move(saved_->typed.typed_word);
    s_.TypedWordBackup = std::move(saved_->typed.typed_word_backup);
    saved_->typed.kept = false;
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
