// The rows of data/given-names.txt for the tests that type every listed
// given name, and how many of them a run under the sanitizers types.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor::given_name_rows {

// Whether the tests run under the sanitizers, whose runs are slower: a test
// that types a whole table of names then types a share of it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizedRun = true;
#else
inline constexpr bool kSanitizedRun = false;
#endif

// One row: the name as written, its language and its mark ("word", "not"
// or none).
struct Row {
  std::u16string name;
  bool english = false;
  std::string mark;
};

// The tab-separated fields of each line of a file of data/, comments and
// empty lines aside.
inline std::vector<std::vector<std::string>> DataFileRows(const std::string& file) {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/" + file, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    rows.push_back(std::move(fields));
  }
  return rows;
}

// Every row of data/given-names.txt, in the file's order.
inline std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const std::vector<std::string>& fields : DataFileRows("given-names.txt")) {
    if (fields.size() < 3) continue;
    rows.push_back({FromUtf8(fields[0]), fields[2] == "en", fields.size() == 4 ? fields[3] : std::string()});
  }
  return rows;
}

// Whether the name comes back: in English output as a word of its own, in
// Finnish output as the beginning of a word (its stem and a case ending).
inline bool NameComesBack(std::u16string_view out, const std::u16string& name, bool into_finnish) {
  for (const std::u16string& word : typed_marks::WordsOf(out)) {
    if (into_finnish ? StartsWith(word, name) : word == name) return true;
  }
  return false;
}

}  // namespace kelvor::given_name_rows
