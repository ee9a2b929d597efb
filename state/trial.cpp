#include "state/trial.h"

namespace kelvor {

Trial::Trial(State& s)
    : s_(s),
      word_(s),
      target_index_(s.TargetIndex),
      next_slot_(s.TargetIndex + 1 < static_cast<int>(s.TargetTokens.size()) &&
                         s.TargetIndex + 1 >= 1
                     ? s.TargetTokens[static_cast<size_t>(s.TargetIndex + 1)]
                     : std::u16string()),
      next_genitive_(s.TargetIndex + 1 < static_cast<int>(s.GenitiveFlags.size()) &&
                             s.TargetIndex + 1 >= 1
                         ? s.GenitiveFlags[static_cast<size_t>(s.TargetIndex + 1)]
                         : 0) {}

void Trial::Undo() {
  static_cast<WordState&>(s_) = word_;
  s_.TargetIndex = target_index_;
  s_.setSlotAt(target_index_ + 1, next_slot_);
  s_.setGenitiveAt(target_index_ + 1, next_genitive_);
  s_.FoundFlag = 0;
}

}  // namespace kelvor
