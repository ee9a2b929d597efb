// What a rule group, helper or inner block tells its caller about the word
// it worked on, in one vocabulary for every step of the engine.
//
// A handler or helper returns a Finish. It also leaves the same answer in the
// state's result flag (RuleFiredFlag) for the rules that test it after the
// call has returned: 0 kGoOn, 1 kHandled, 2 kLeave.
#pragma once

#include <initializer_list>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor {

enum class Finish {
  // Nothing ended: the caller's rules go on with the word.
  kGoOn,
  // The group ends here and the caller runs no more of it; whether the word
  // was handled is told elsewhere (the result flag, FoundFlag). A handler
  // that returns it (result flag 2) has handled the word and finished it
  // itself, so the caller leaves without its own closing steps.
  kLeave,
  // A rule of the group handled the word: the caller reports it handled
  // (the result flag 1) and ends the word.
  kHandled,
};

// The result flag read as a Finish: 2 kLeave, any other value above 0
// kHandled, 0 kGoOn.
constexpr Finish FinishOfFlag(int flag) {
  return flag == 2 ? Finish::kLeave : flag > 0 ? Finish::kHandled : Finish::kGoOn;
}

// The answer of a stretch of rules that can only stop its group: kLeave when
// one of them did.
constexpr Finish LeaveIf(bool stopped) { return stopped ? Finish::kLeave : Finish::kGoOn; }

// Runs the stretches of a group in order until one ends it (answers other
// than kGoOn) and gives that answer; kGoOn when none did.
inline Finish FirstEnding(State& s, std::initializer_list<Finish (*)(State&)> stretches) {
  for (Finish (*stretch)(State&) : stretches) {
    const Finish said = stretch(s);
    if (said != Finish::kGoOn) return said;
  }
  return Finish::kGoOn;
}

// What a handler that reports through the result flag tells its caller.
inline Finish Reported(const State& s) { return FinishOfFlag(s.RuleFiredFlag); }

// What a group whose stretches answered `said` tells its caller, left in the
// result flag too for the rules that read the flag after the call: kHandled
// (the flag 1) when a rule finished the word; otherwise the flag as it
// stands (the caller cleared it: kGoOn), whether a stretch stopped the group
// (kLeave) or none ended it, so the caller goes on with its own rules.
inline Finish ReportHandled(State& s, Finish said) {
  if (said != Finish::kHandled) return Reported(s);
  s.RuleFiredFlag = 1;
  return Finish::kHandled;
}

// Whether the current word is finished: a code stands for its slot, because
// a rule or helper appended one for it or folded it into the slot before it
// (which keeps that slot's code). A word merged into the previous slot that
// still needs its code, and a word no rule completed, are not finished.
inline bool WordFinished(const State& s) { return Len(s.CodeString) >= s.TargetIndex + 1; }

// The one test, in both directions, after a helper or inner block able to
// finish the word: it said so (any answer but kGoOn) or it finished the word
// without saying so. When it holds, the caller ends the word instead of
// coding it again.
inline bool WordEnded(const State& s, Finish said) {
  return said != Finish::kGoOn || WordFinished(s);
}
// The same for a helper whose answer is read from the result flag it left
// (cleared before the call).
inline bool HelperEndedWord(const State& s) { return WordEnded(s, Reported(s)); }

}  // namespace kelvor
