#include "state/rule_counts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "state/rule_switches.h"

namespace kelvor {

namespace rule_counts_detail {
bool counting = false;
}

namespace {

// Keyed by the address of the procedure's text: the same name may sit at
// several addresses (one per translation unit); RuleCounts() merges them.
struct Key {
  const char* procedure;
  int number;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    return std::hash<const void*>()(k.procedure) ^
           (static_cast<size_t>(k.number) * 0x9E3779B97F4A7C15u);
  }
};

std::mutex& CountsMutex() {
  static auto* m = new std::mutex();  // outlives the writing at exit
  return *m;
}

std::unordered_map<Key, long, KeyHash>& Counts() {
  static auto* counts = new std::unordered_map<Key, long, KeyHash>();  // as the mutex
  return *counts;
}

void WriteCountsFile() {
  const char* folder = std::getenv("KELVOR_RULE_COUNTS");
  if (folder == nullptr || *folder == '\0') return;
  const std::string path =
      std::string(folder) + "/counts-" + std::to_string(static_cast<long>(getpid())) + ".tsv";
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) return;
  for (const RuleCount& c : RuleCounts()) {
    std::fprintf(f, "%s\t%d\t%ld\n", c.procedure.c_str(), c.number, c.fired);
  }
  std::fclose(f);
}

// Counting from start-up when the environment asks for it.
const bool kCountingFromEnvironment = [] {
  const char* folder = std::getenv("KELVOR_RULE_COUNTS");
  if (folder == nullptr || *folder == '\0') return false;
  StartRuleCounting();
  std::atexit(WriteCountsFile);
  return true;
}();

}  // namespace

void StartRuleCounting() {
  rule_counts_detail::counting = true;
  TurnRuleHooksOn();
}

void CountFiredRule(const char* procedure, int number) {
  std::lock_guard<std::mutex> lock(CountsMutex());
  ++Counts()[Key{procedure, number}];
}

std::vector<RuleCount> RuleCounts() {
  std::lock_guard<std::mutex> lock(CountsMutex());
  std::vector<RuleCount> out;
  for (const auto& [key, fired] : Counts())
    out.push_back(RuleCount{key.procedure, key.number, fired});
  std::sort(out.begin(), out.end(), [](const RuleCount& a, const RuleCount& b) {
    return std::tie(a.procedure, a.number) < std::tie(b.procedure, b.number);
  });
  // Merge the entries of one identity whose procedure texts sit apart.
  std::vector<RuleCount> merged;
  for (RuleCount& c : out) {
    if (!merged.empty() && merged.back().procedure == c.procedure &&
        merged.back().number == c.number) {
      merged.back().fired += c.fired;
    } else {
      merged.push_back(std::move(c));
    }
  }
  return merged;
}

}  // namespace kelvor
