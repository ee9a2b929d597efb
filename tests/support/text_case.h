// One row of a table of text cases: a text in and the text expected out.
#pragma once

namespace kelvor::testing {

struct TextCase {
  const char* in;
  const char* out;
};

}  // namespace kelvor::testing
