// Rule evaluation.
//
// Every rule of the engine has an identity: the procedure it belongs to and
// its number in that procedure. A rule is written as
//
//   if (Rule(s, "RuleLink2", 14, [&] {
//         return s.slot(-2) == u"the" && CodesEnd(s, u"01");
//       })) {
//     ... actions ...
//   }
//
// The test fires only when it is true and read nothing out of range: a test
// that touched a slot, token, code, mark or character position that does not
// exist is false, whatever its value. A rule that fires is reported to the
// state's trace, so the harness can print per word which rules fired, and
// counted while rule counting is on (rule_counts.h). A rule that does not
// fire costs nothing beyond its test.
#pragma once

#include "core/ustr.h"
#include "state/rule_counts.h"
#include "state/state.h"

namespace kelvor {

// Passes a rule that fired to the trace and the rule counts.
void NoteFiredRule(State& s, const char* procedure, int number);

template <typename Test>
bool Rule(State& s, const char* procedure, int number, Test&& test) {
  const unsigned long before = OutOfRangeCount();
  const bool result = test();
  if (!result || OutOfRangeCount() != before) return false;
  if (s.RuleTrace || RuleCountingOn()) [[unlikely]] {
    NoteFiredRule(s, procedure, number);
  }
  return true;
}

// For a test with no rule identity of its own (a guard inside a rule): true
// only when the test is true and touched nothing out of range.
template <typename Test>
bool InRange(Test&& test) {
  const unsigned long before = OutOfRangeCount();
  const bool result = test();
  return result && OutOfRangeCount() == before;
}

}  // namespace kelvor
