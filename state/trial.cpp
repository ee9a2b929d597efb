#include "state/trial.h"

namespace kelvor {

Trial::Trial(State& s)
    : s_(s),
      target_index_(s.TargetIndex),
      next_slot_(s.TargetIndex + 1 < static_cast<int>(s.TargetTokens.size()) &&
                         s.TargetIndex + 1 >= 1
                     ? s.TargetTokens[static_cast<size_t>(s.TargetIndex + 1)]
                     : std::u16string()),
      next_genitive_(s.TargetIndex + 1 < static_cast<int>(s.GenitiveFlags.size()) &&
                             s.TargetIndex + 1 >= 1
                         ? s.GenitiveFlags[static_cast<size_t>(s.TargetIndex + 1)]
                         : 0),
      current_class_(s.CurrentClass),
      headword_(s.Headword),
      entry_record_(s.EntryRecord),
      plural_flag_(s.PluralFlag),
      verb_form_(s.VerbForm),
      pending_word_(s.PendingWord) {}

void Trial::Undo() {
  s_.TargetIndex = target_index_;
  s_.setSlotAt(target_index_ + 1, next_slot_);
  s_.setGenitiveAt(target_index_ + 1, next_genitive_);
  s_.CurrentClass = current_class_;
  s_.Headword = headword_;
  s_.EntryRecord = entry_record_;
  s_.PluralFlag = plural_flag_;
  s_.VerbForm = verb_form_;
  s_.PendingWord = pending_word_;
  s_.FoundFlag = 0;
}

}  // namespace kelvor
