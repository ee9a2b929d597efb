// The tab-separated fields of one line of a test's case table.
#pragma once

#include <string>
#include <vector>

namespace kelvor::testing {

inline std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

}  // namespace kelvor::testing
