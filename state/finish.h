// What a rule group, helper or inner block tells its caller about the word
// it worked on, in one vocabulary for every step of the engine.
//
// A handler or helper returns a Finish; the answer is never kept in the
// state, so a later word or rule cannot read an answer that was not its own.
#pragma once

#include <initializer_list>

#include "core/ustr.h"
#include "state/state.h"

namespace kelvor {

enum class Finish {
  // Nothing ended: the caller's rules go on with the word.
  kGoOn,
  // The group ends here and the caller runs no more of it; whether the word
  // was handled is told elsewhere (FoundFlag). A handler that returns it has
  // handled the word and finished it itself, so the caller leaves without
  // its own closing steps.
  kLeave,
  // A rule of the group handled the word: the caller reports it handled and
  // ends the word.
  kHandled,
};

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

}  // namespace kelvor
