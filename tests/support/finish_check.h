// Checks on what a handler reports about the word it worked on.
#pragma once

#include <gtest/gtest.h>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor::testing {

// The number a case table states for an answer: 0 kGoOn, 1 kHandled,
// 2 kLeave.
constexpr int AnswerNumber(Finish said) {
  return said == Finish::kLeave ? 2 : said == Finish::kHandled ? 1 : 0;
}

}  // namespace kelvor::testing
