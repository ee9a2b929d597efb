// The evidence of every departure, run with the rule and without it.
//
// tools/rules/departure-evidence.tsv holds a row per rule that departs from
// the written rule lists or that they lack (see the file's head). A row of
// evidence names an input, the output without the rule (the path the engine
// takes when the rule's test counts as false) and the build's output; this
// test translates the input both ways, exactly as the harness does with and
// without `--without`, and fails when either output differs from the row or
// when the two are the same (the rule changes nothing there: it is dead, or
// another rule covers it). A row that points to a unit test instead names a
// test that must exist in tests/.
//
// Run with `fi` or `en` as the argument, only that source language's rows
// are run (so that ctest runs the two directions side by side).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/rule_switches.h"
#include "tests/support/forked_engine.h"
#include "tests/support/tab_fields.h"
#include "tools/harness/harness_run.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

struct EvidenceRow {
  int line = 0;
  std::string identity;
  std::string kind;
  std::string from;  // "fi", "en" or "test"
  std::string input;  // for "test": the unit test's Suite.Name
  std::string without;
  std::string with;
};

fs::path TablePath() {
  return fs::path(KELVOR_SOURCE_DIR) / "tools" / "rules" / "departure-evidence.tsv";
}

// The rows, and the lines that are not rows of either shape.
std::vector<EvidenceRow> ReadTable(std::vector<std::pair<int, std::string>>& faults) {
  std::vector<EvidenceRow> rows;
  std::ifstream in(TablePath(), std::ios::binary);
  if (!in) {
    faults.push_back({0, "the table cannot be read"});
    return rows;
  }
  const std::set<std::string> kinds = {"mend", "fallback", "convention"};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = TabFields(line);
    if (f.size() < 4 || !kinds.count(f[1])) {
      faults.push_back({number, "a row is identity<TAB>mend|fallback|convention<TAB>..."});
      continue;
    }
    if (f[2] == "test" && f.size() == 4) {
      rows.push_back({number, f[0], f[1], f[2], f[3], "", ""});
    } else if ((f[2] == "fi" || f[2] == "en") && f.size() == 6) {
      rows.push_back({number, f[0], f[1], f[2], f[3], f[4], f[5]});
    } else {
      faults.push_back({number,
                        "evidence is fi|en<TAB>input<TAB>output without the rule<TAB>the build's "
                        "output, or test<TAB>Suite.Name"});
    }
  }
  return rows;
}

// Whether tests/ defines the test "Suite.Name" (TEST, TEST_F or TEST_P).
bool UnitTestExists(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return false;
  const std::string suite = name.substr(0, dot);
  const std::string test = name.substr(dot + 1);
  static const std::string everything = [] {
    std::string all;
    const fs::path tests = fs::path(KELVOR_SOURCE_DIR) / "tests";
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(tests, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      all += text.str();
    }
    return all;
  }();
  for (const char* macro : {"TEST(", "TEST_F(", "TEST_P("}) {
    if (everything.find(macro + suite + ", " + test + ")") != std::string::npos) return true;
  }
  return false;
}

// The writer's rule that gives back the marks a translated line lost.
constexpr const char* kMarksMending = "WriteTranslation#90007";

class DepartureEvidence : public ::testing::Test {
 public:
  explicit DepartureEvidence(std::string from) : from_(std::move(from)) {}

  void TestBody() override {
    const std::string table = TablePath().string();
    std::vector<std::pair<int, std::string>> faults;
    const std::vector<EvidenceRow> rows = ReadTable(faults);
    if (from_ == "fi") {  // the table's own faults are told once
      for (const auto& [line, fault] : faults) ADD_FAILURE_AT(table.c_str(), line) << fault;
      for (const EvidenceRow& row : rows) {
        if (row.from == "test" && !UnitTestExists(row.input))
          ADD_FAILURE_AT(table.c_str(), row.line)
              << row.identity << ": no unit test " << row.input << " in tests/";
      }
    }
    ForkedEngine engine(from_ == "en");
    for (const std::string& problem : engine.problems()) ADD_FAILURE() << problem;
    if (!engine.problems().empty()) return;
    for (const EvidenceRow& row : rows) {
      if (row.from != from_) continue;
      std::string with;
      std::string without;
      // Each departure is judged with the writer's last mending of the typed
      // marks switched off, which would give back any mark a rule loses and
      // so hide what the rule itself does; that mending is judged on its own.
      const bool is_mending = row.identity == kMarksMending;
      const auto translate_without = [&](std::vector<std::string> off, std::string& out) {
        if (!is_mending) off.emplace_back(kMarksMending);
        return engine.InChild(
            [&](State& s, harness::PaneHost& host) {
              const std::string problem = SwitchOffRules(off);
              if (!problem.empty()) return "(" + problem + ")";
              return harness::TranslateTyped(s, host, row.input).output;
            },
            out);
      };
      const bool ran_with = is_mending ? engine.Translate(row.input, with) : translate_without({}, with);
      const bool ran_without = translate_without({row.identity}, without);
      if (!with.empty() && with.back() == '\n') with.pop_back();
      if (!without.empty() && without.back() == '\n') without.pop_back();
      if (!ran_with || !ran_without) {
        ADD_FAILURE_AT(table.c_str(), row.line)
            << row.identity << ": the translation did not finish\n  input: " << row.input;
        continue;
      }
      if (with == without) {
        ADD_FAILURE_AT(table.c_str(), row.line)
            << row.identity << " changes nothing here (dead, or another rule covers it)"
            << "\n  input:  " << row.input << "\n  output: " << with;
        continue;
      }
      if (with != row.with || without != row.without) {
        ADD_FAILURE_AT(table.c_str(), row.line)
            << row.identity << ": the outputs are not the row's"
            << "\n  input:            " << row.input
            << "\n  with, the row:    " << row.with << "\n  with, today:      " << with
            << "\n  without, the row: " << row.without << "\n  without, today:   " << without;
      }
    }
  }

 private:
  std::string from_;
};

}  // namespace
}  // namespace kelvor::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::vector<std::string> directions;
  for (int i = 1; i < argc; ++i) directions.push_back(argv[i]);
  if (directions.empty()) directions = {"fi", "en"};
  for (const std::string& from : directions) {
    if (from != "fi" && from != "en") {
      std::cerr << "usage: kelvor_departure_evidence_tests [fi|en]...\n";
      return 2;
    }
    ::testing::RegisterTest("DepartureEvidence", from.c_str(), nullptr, nullptr, __FILE__,
                            __LINE__, [from]() -> ::testing::Test* {
                              return new kelvor::testing::DepartureEvidence(from);
                            });
  }
  return RUN_ALL_TESTS();
}
