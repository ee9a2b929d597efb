// What reading a user database found: how much of the file was read, in
// which form it was written, and which lines were passed over, so that the
// windows and the harness can name a damaged file to the user.
#pragma once

#include <string>
#include <vector>

namespace kelvor {

struct UserDatabaseReport {
  // How the file is written. The file format is Windows-1252; a file that an
  // editor saved otherwise is recognised so that it is not read as garbage.
  enum class Form {
    kWindows1252,
    kUtf8,    // some lines are UTF-8 text: those lines were read as UTF-8
    kUtf16,   // UTF-16 text: read as UTF-16; nothing is appended to it
    kBinary,  // not text (a NUL byte): nothing of it was read
  };
  // Why a line was not read.
  enum class Problem {
    kCutShort,          // "{" with no "}" after it: the record was cut short
    kNotARecord,        // no "{": no key and class
    kNoTranslation,     // nothing after "}"
    kControlCharacter,  // a control character inside the line
  };
  struct Line {
    long number = 0;      // 1-based line number in the file
    std::u16string text;  // the line as read
    Problem problem = Problem::kCutShort;
  };

  std::u16string file;  // the file's name ("Finnish.oma")
  bool read = false;    // the file exists and could be read
  Form form = Form::kWindows1252;
  long utf8_lines = 0;  // lines read as UTF-8
  long records = 0;     // records read
  long binary_at = 0;   // for kBinary: the 1-based byte of the first NUL
  std::vector<Line> skipped;

  // Whether the file is anything but Windows-1252 records the program can read.
  bool Damaged() const { return form != Form::kWindows1252 || !skipped.empty(); }
};

}  // namespace kelvor
