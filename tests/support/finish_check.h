// Checks on what a handler reports about the word it worked on.
#pragma once

#include <gtest/gtest.h>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor::testing {

// The Finish a handler returned is the one the result flag it left stands
// for (the call is made before this is, so the flag is the one it left).
inline void ExpectReported(const State& s, Finish returned) {
  EXPECT_EQ(returned, Reported(s)) << "result flag " << s.RuleFiredFlag;
}

}  // namespace kelvor::testing
