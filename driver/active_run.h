// Marks a translation run as active for its whole length.
#pragma once

#include "state/state.h"

namespace kelvor {

// Sets RunActive and tells the windows, and clears both on every way out of
// the scope, so that the windows accept nothing but the interrupt meanwhile.
// Inside a run that is already active (the dictionary search's single-word
// run) it changes nothing.
class ActiveRun {
 public:
  explicit ActiveRun(State& s) : s_(s), was_active_(s.RunActive) {
    if (was_active_) return;
    s_.RunActive = true;
    s_.host->SetRunActive(true);
  }
  ~ActiveRun() {
    if (was_active_) return;
    s_.RunActive = false;
    s_.host->SetRunActive(false);
  }
  ActiveRun(const ActiveRun&) = delete;
  ActiveRun& operator=(const ActiveRun&) = delete;

 private:
  State& s_;
  bool was_active_;
};

}  // namespace kelvor
