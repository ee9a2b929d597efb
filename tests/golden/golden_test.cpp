// The golden cases: whole texts through the real engine with the data files
// built into the program's folder, exactly as the harness runs them.
//
// Each case file `<direction>/<phenomenon>.tsv` (direction `fi_en` for a
// Finnish source, `en_fi` for an English one) holds one case per line. Lines
// starting with `#` and blank lines are skipped. A case is one of:
//
//   input<TAB>expected               a right case: expected is the right
//                                    translation, and what
//                                    `kelvor-translate --from fi|en` prints
//                                    for the input, minus one trailing line
//                                    feed;
//   input<TAB>today<TAB>right        a known fault: the program prints `today`,
//                                    which is wrong, and `right` is the right
//                                    translation.
//
// A known fault is checked against today's output, so that any change to it
// shows: a known fault whose output is now the right translation fails with
// "now right: promote" (write the line as a right case, `input<TAB>right`),
// and one whose output changed to something else fails with its diff against
// both texts. Every case file is one test; every case that differs is
// reported with its file and line, both texts and a word diff; the known
// faults a file holds are listed apart after its cases.
//
// Run with case files as arguments, the program runs those; without, every
// case file under this folder.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "state/state.h"
#include "tests/support/forked_engine.h"
#include "tests/support/tab_fields.h"
#include "tools/harness/harness_run.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  int line = 0;
  std::string input;
  std::string expected;  // for a known fault, the wrong output of today
  std::string right;     // empty for a right case
  bool known_fault() const { return !right.empty(); }
};

struct CaseFile {
  std::vector<GoldenCase> cases;
  std::vector<std::pair<int, std::string>> faults;  // line, what is wrong with it
};

CaseFile ReadCaseFile(const fs::path& path) {
  CaseFile file;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.faults.push_back({0, "the file cannot be read"});
    return file;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (line.back() == '\r') {
      file.faults.push_back({number, "the line ends in a carriage return"});
      continue;
    }
    const std::vector<std::string> fields = TabFields(line);
    if (fields.size() == 2) {
      file.cases.push_back({number, fields[0], fields[1], ""});
      continue;
    }
    if (fields.size() != 3) {
      file.faults.push_back({number,
                             "a case is input<TAB>expected (right) or "
                             "input<TAB>today's output<TAB>right translation (known fault)"});
      continue;
    }
    if (fields[2].empty()) {
      file.faults.push_back({number, "a known fault names its right translation"});
      continue;
    }
    if (fields[1] == fields[2]) {
      file.faults.push_back(
          {number, "today's output is the right translation: write the case as input<TAB>expected"});
      continue;
    }
    file.cases.push_back({number, fields[0], fields[1], fields[2]});
  }
  return file;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The expected text with the words the output lost as [-word-] and the words
// it gained as {+word+}, found by the longest common run of words.
std::string WordDiff(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = Words(expected);
  const std::vector<std::string> b = Words(actual);
  std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::string out;
  const auto put = [&](const std::string& piece) {
    if (!out.empty()) out += ' ';
    out += piece;
  };
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      put(a[i++]);
      ++j;
    } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
      put("[-" + a[i++] + "-]");
    } else {
      put("{+" + b[j++] + "+}");
    }
  }
  return out;
}

using LoadedEngine = ForkedEngine;

// How many cases of each kind the run met, for the closing summary.
struct CaseTally {
  int right = 0;
  int known = 0;      // known faults still giving today's wrong output (or another)
  int now_right = 0;  // known faults now giving the right translation
};

CaseTally& Tally() {
  static CaseTally tally;
  return tally;
}

class GoldenFile : public ::testing::Test {
 public:
  GoldenFile(fs::path path, bool english_source)
      : path_(std::move(path)), english_source_(english_source) {}

  void TestBody() override {
    const std::string name = path_.string();
    const CaseFile file = ReadCaseFile(path_);
    for (const auto& [line, fault] : file.faults) ADD_FAILURE_AT(name.c_str(), line) << fault;
    LoadedEngine engine(english_source_);
    for (const std::string& problem : engine.problems()) ADD_FAILURE() << problem;
    if (!engine.problems().empty()) return;
    std::vector<const GoldenCase*> known_faults;
    for (const GoldenCase& c : file.cases) {
      std::string actual;
      if (!engine.Translate(c.input, actual)) {
        ADD_FAILURE_AT(name.c_str(), c.line)
            << "\n  input:    " << c.input << "\n  the translation did not finish";
        continue;
      }
      if (!c.known_fault()) {
        ++Tally().right;
        if (actual == c.expected) continue;
        ADD_FAILURE_AT(name.c_str(), c.line)
            << "\n  input:    " << c.input << "\n  expected: " << c.expected
            << "\n  actual:   " << actual << "\n  diff:     " << WordDiff(c.expected, actual);
        continue;
      }
      if (actual == c.expected) {
        ++Tally().known;
        known_faults.push_back(&c);
        continue;
      }
      if (actual == c.right) {
        ++Tally().now_right;
        ADD_FAILURE_AT(name.c_str(), c.line)
            << "\n  now right: promote (write the line as input<TAB>right translation)"
            << "\n  input:    " << c.input << "\n  right:    " << c.right
            << "\n  was:      " << c.expected;
        continue;
      }
      ++Tally().known;
      ADD_FAILURE_AT(name.c_str(), c.line)
          << "\n  known fault changed, still not the right translation"
          << "\n  input:    " << c.input << "\n  today:    " << c.expected
          << "\n  actual:   " << actual << "\n  right:    " << c.right
          << "\n  diff from today: " << WordDiff(c.expected, actual)
          << "\n  diff from right: " << WordDiff(c.right, actual);
    }
    if (known_faults.empty()) return;
    std::cout << "known faults in " << name << " (" << known_faults.size() << "):\n";
    for (const GoldenCase* c : known_faults) {
      std::cout << "  line " << c->line << ": " << c->input << "\n    today: " << c->expected
                << "\n    right: " << c->right << "\n";
    }
  }

 private:
  fs::path path_;
  bool english_source_;
};

// Every input is stated one way in its direction: two lines of one
// direction's case files with the same input give the same right translation
// (a right case's expected text, a known fault's right one), so no input is
// a right case in one file and a known fault in another, nor right in two
// ways. A line that states it otherwise fails, naming the line before it.
class OneWayPerInput : public ::testing::Test {
 public:
  explicit OneWayPerInput(std::vector<fs::path> files) : files_(std::move(files)) {}

  void TestBody() override {
    struct Stated {
      std::string place;
      std::string right;
      bool known_fault;
    };
    std::map<std::pair<std::string, std::string>, Stated> first;  // (direction, input)
    for (const fs::path& path : files_) {
      const std::string direction = path.parent_path().filename().string();
      const std::string name = path.string();
      for (const GoldenCase& c : ReadCaseFile(path).cases) {
        const std::string right = c.known_fault() ? c.right : c.expected;
        const std::string place = name + ":" + std::to_string(c.line);
        const auto [at, added] = first.insert({{direction, c.input}, {place, right, c.known_fault()}});
        if (added || at->second.right == right) continue;
        const auto said = [](bool fault, const std::string& text) {
          return (fault ? "a known fault whose right translation is \"" : "a right case \"") + text +
                 "\"";
        };
        ADD_FAILURE_AT(name.c_str(), c.line)
            << "\n  input stated two ways: " << c.input << "\n  here:  "
            << said(c.known_fault(), right) << "\n  " << at->second.place << ": "
            << said(at->second.known_fault, at->second.right);
      }
    }
  }

 private:
  std::vector<fs::path> files_;
};

// Registers one test per case file; false for a file outside a direction's
// folder.
bool RegisterCaseFile(const fs::path& path) {
  const std::string direction = path.parent_path().filename().string();
  if (direction != "fi_en" && direction != "en_fi") {
    std::cerr << path.string() << ": a case file lies in fi_en/ or en_fi/\n";
    return false;
  }
  const bool english_source = direction == "en_fi";
  ::testing::RegisterTest(direction.c_str(), path.stem().string().c_str(), nullptr, nullptr,
                          path.string().c_str(), 1, [path, english_source]() -> ::testing::Test* {
                            return new GoldenFile(path, english_source);
                          });
  return true;
}

std::vector<fs::path> AllCaseFiles() {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(KELVOR_SOURCE_DIR) / "tests" / "golden";
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".tsv")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace
}  // namespace kelvor::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // --one-way: only the check that every input is stated one way, over all
  // the case files.
  if (argc == 2 && std::string(argv[1]) == "--one-way") {
    ::testing::RegisterTest("GoldenFiles", "EachInputStatedOneWay", nullptr, nullptr, __FILE__,
                            __LINE__, []() -> ::testing::Test* {
                              return new kelvor::testing::OneWayPerInput(
                                  kelvor::testing::AllCaseFiles());
                            });
    return RUN_ALL_TESTS();
  }
  std::vector<std::filesystem::path> files(argv + 1, argv + argc);
  if (files.empty()) files = kelvor::testing::AllCaseFiles();
  if (files.empty()) {
    std::cerr << "no golden case files found\n";
    return 1;
  }
  for (const auto& file : files) {
    if (!kelvor::testing::RegisterCaseFile(file)) return 1;
  }
  const int result = RUN_ALL_TESTS();
  const kelvor::testing::CaseTally& tally = kelvor::testing::Tally();
  std::cout << "golden cases: " << tally.right << " right, " << tally.known << " known faults, "
            << tally.now_right << " known faults now right (promote them)\n";
  return result;
}
