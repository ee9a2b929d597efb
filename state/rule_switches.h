// Rules switched off for a run: the harness's `--without`.
//
// A rule named here has its test count as false wherever it is tried, so
// the output is the path the engine takes without it: the way to see what a
// rule changes, and what the text would be if it were not there, without
// editing and rebuilding. Nothing is switched off unless asked; the rule
// evaluator looks at the switches only after a rule's test held, and only
// while a switch is set (see rule.h). The environment variable
// KELVOR_WITHOUT ("A#1,B#2") switches rules off from start-up in every
// program that links the engine, for its unit tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

namespace rule_hooks_detail {
// Rule counting is on or a rule is switched off: a rule whose test held
// takes the slow path of the evaluator.
extern bool on;
}  // namespace rule_hooks_detail

inline bool RuleHooksOn() { return rule_hooks_detail::on; }
// Called when counting starts or a switch is set.
void TurnRuleHooksOn();

// Switches off the rules named `Procedure#Number`, one identity an element
// (blanks around it ignored). Each identity must be one the registry holds:
// the answer is empty on success, otherwise the problem, naming the
// identity, and nothing is switched off.
std::string SwitchOffRules(const std::vector<std::string>& identities);
// Splits "A#1,B#2" at its commas.
std::vector<std::string> SplitRuleList(std::string_view list);
// The identities of a file, one a line; blank lines and lines opening with
// '#' are skipped. Empty with `problem` set when the file cannot be read.
std::vector<std::string> ReadRuleListFile(const std::string& path, std::string& problem);
// Whether the rule is switched off (only asked while RuleHooksOn()).
bool RuleSwitchedOff(const char* procedure, int number);
// Every switch set so far.
const std::vector<std::pair<std::string, int>>& SwitchedOffRules();
// Puts every switch back on but those the process started with
// (KELVOR_WITHOUT), for tests that set switches in one process.
void ClearRuleSwitches();

}  // namespace kelvor
