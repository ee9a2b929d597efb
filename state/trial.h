// A candidate that a rule may reject.
//
// A rule that looks a candidate up and may then refuse it leaves no trace
// when it refuses: the slot the lookup wrote, TargetIndex, the class, the
// headword, the entry record, the number, the verb form and the genitive flag
// are as they were before the trial.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

class Trial {
 public:
  explicit Trial(State& s);
  // Puts everything back as it was when the trial began; FoundFlag is 0.
  void Undo();

 private:
  State& s_;
  int target_index_;
  std::u16string next_slot_;
  int next_genitive_;
  int current_class_;
  std::u16string headword_;
  std::u16string entry_record_;
  int plural_flag_;
  int verb_form_;
  std::u16string pending_word_;
};

}  // namespace kelvor
