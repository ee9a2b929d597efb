// Counts of the rules that fired over a whole process.
//
// Off by default; the rule evaluator then pays one test of a flag per rule
// that fires.
// The development harness turns counting on for --rule-counts. With the
// environment variable KELVOR_RULE_COUNTS set to a folder, every program
// that links the engine counts from start-up and writes its counts into that
// folder when it exits (one file per process: "procedure TAB number TAB
// fired" per line), which is how the coverage of the rules
// under the test suite is measured.
#pragma once

#include <string>
#include <vector>

namespace kelvor {

namespace rule_counts_detail {
extern bool counting;
}

inline bool RuleCountingOn() { return rule_counts_detail::counting; }
void StartRuleCounting();

// Called by the rule evaluator for every rule that fires while counting is on.
void CountFiredRule(const char* procedure, int number);

struct RuleCount {
  std::string procedure;
  int number = 0;
  long fired = 0;  // times it fired
};

// The counts so far, one per identity, sorted by procedure and number.
std::vector<RuleCount> RuleCounts();

}  // namespace kelvor
