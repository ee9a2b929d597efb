#include "state/rule_switches.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "state/rule_counts.h"
#include "state/rule_registry.h"

namespace kelvor {

namespace rule_hooks_detail {
bool on = false;
}  // namespace rule_hooks_detail

namespace {

std::vector<std::pair<std::string, int>>& Switched() {
  static auto* switched = new std::vector<std::pair<std::string, int>>();
  return *switched;
}

// The switches the process started with (KELVOR_WITHOUT), which a test's
// ClearRuleSwitches keeps.
std::vector<std::pair<std::string, int>>& StartSwitches() {
  static auto* switched = new std::vector<std::pair<std::string, int>>();
  return *switched;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "Procedure#Number" read into its two parts; false when it is not of that shape.
bool ParseIdentity(std::string_view text, std::string& procedure, int& number) {
  const size_t hash = text.rfind('#');
  if (hash == std::string_view::npos || hash == 0 || hash + 1 == text.size()) return false;
  const std::string_view digits = text.substr(hash + 1);
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(),
                                        [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  procedure = std::string(text.substr(0, hash));
  number = std::stoi(std::string(digits));
  return true;
}

bool Registered(const std::string& procedure, int number) {
  for (const RuleIdentity& r : RegisteredRules()) {
    if (r.number == number && procedure == r.procedure) return true;
  }
  return false;
}

// With the environment variable KELVOR_WITHOUT set to a list of identities
// ("A#1,B#2"), every program that links the engine runs without those rules
// from start-up: how a unit test is shown to need a rule (the evidence
// table's test rows). A list the registry does not hold is named on
// standard error and switches nothing off.
const bool kSwitchedFromEnvironment = [] {
  const char* list = std::getenv("KELVOR_WITHOUT");
  if (list == nullptr || *list == '\0') return false;
  const std::string problem = SwitchOffRules(SplitRuleList(list));
  if (!problem.empty()) std::fprintf(stderr, "KELVOR_WITHOUT: %s\n", problem.c_str());
  StartSwitches() = Switched();
  return problem.empty();
}();

}  // namespace

void TurnRuleHooksOn() { rule_hooks_detail::on = true; }

std::string SwitchOffRules(const std::vector<std::string>& identities) {
  std::vector<std::pair<std::string, int>> read;
  for (const std::string& given : identities) {
    const std::string_view text = Trimmed(given);
    std::string procedure;
    int number = 0;
    if (!ParseIdentity(text, procedure, number))
      return "not a rule identity (Procedure#Number): '" + std::string(text) + "'";
    if (!Registered(procedure, number))
      return "no such rule in the registry: " + std::string(text);
    read.emplace_back(std::move(procedure), number);
  }
  if (read.empty()) return {};
  auto& switched = Switched();
  switched.insert(switched.end(), read.begin(), read.end());
  TurnRuleHooksOn();
  return {};
}

std::vector<std::string> SplitRuleList(std::string_view list) {
  std::vector<std::string> out;
  while (true) {
    const size_t comma = list.find(',');
    out.emplace_back(Trimmed(list.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return out;
}

std::vector<std::string> ReadRuleListFile(const std::string& path, std::string& problem) {
  std::vector<std::string> out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot read the rule list " + path;
    return out;
  }
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    out.emplace_back(text);
  }
  return out;
}

bool RuleSwitchedOff(const char* procedure, int number) {
  for (const auto& [switched_procedure, switched_number] : Switched()) {
    if (switched_number == number && std::strcmp(switched_procedure.c_str(), procedure) == 0)
      return true;
  }
  return false;
}

const std::vector<std::pair<std::string, int>>& SwitchedOffRules() { return Switched(); }

void ClearRuleSwitches() {
  Switched() = StartSwitches();
  rule_hooks_detail::on = RuleCountingOn() || !Switched().empty();
}

}  // namespace kelvor
