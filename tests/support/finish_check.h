// Checks on what a handler reports about the word it worked on.
#pragma once

#include <gtest/gtest.h>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor::testing {

// The number a case table states for an answer: 0 kGoOn, 1 kHandled,
// 2 kLeave.
constexpr int FlagFor(Finish said) {
  return said == Finish::kLeave ? 2 : said == Finish::kHandled ? 1 : 0;
}

// The Finish a handler returned is the one the result flag it left stands
// for (the call is made before this is, so the flag is the one it left).
inline void ExpectReported(const State& s, Finish returned) {
  EXPECT_EQ(returned, Reported(s)) << "result flag " << s.RuleFiredFlag;
}

}  // namespace kelvor::testing
