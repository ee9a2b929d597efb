// A line typed in capitals translates as the line does: every Finnish and
// every English news line of data/news/ is translated as it stands and again
// typed in capitals, and the capital line's words must be the line's own
// translation in capitals. The capital line is read in ordinary case
// (driver/typed_in_capitals.h), which gives back the line as typed only
// where the line capitalises no word the dictionary cannot tell for a name:
// the lines that still differ are listed in data/typed_in_capitals_{fi,en}.tsv
// by their class, with the words whose case the ordinary case does not give
// back. An unlisted line that differs fails, and so does a listed line whose
// words now agree, until it is taken off the list. The share of lines that
// agree is printed.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/typed_in_capitals.h"
#include "state/state.h"
#include "tests/harness/typed_marks_check.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

using typed_marks::WordsOf;

bool InCapitals(const std::vector<std::u16string>& bare, const std::vector<std::u16string>& capitals) {
  if (bare.size() != capitals.size()) return false;
  for (size_t i = 0; i < bare.size(); ++i) {
    if (Upper(bare[i]) != capitals[i]) return false;
  }
  return true;
}

// Why a line's capitals differ: the class of the first word whose case the
// ordinary case does not give back, and those words. A word with a capital
// after its first letter is an abbreviation or a name written so ("BBC",
// "McDonnell"); one with its first letter alone a capital a name the
// dictionary does not hold only as a name (it does not know it, or knows it
// as a common word too); a line whose first letter is small opens in small
// letters. "same" is a line that the ordinary case gives back whole.
std::pair<std::string, std::string> ClassOf(std::u16string_view line, std::u16string_view ordinary) {
  const std::vector<std::u16string> typed = WordsOf(line);
  const std::vector<std::u16string> read = WordsOf(ordinary);
  std::string kind;
  std::string words;
  for (size_t i = 0; i < typed.size() && i < read.size(); ++i) {
    if (typed[i] == read[i]) continue;
    bool inner = false;
    for (size_t k = 1; k < typed[i].size(); ++k) {
      inner = inner || (IsLetter(typed[i][k]) && !IsLowerLetter(typed[i][k]) && read[i][k] != typed[i][k]);
    }
    const bool lower_first = !typed[i].empty() && IsLowerLetter(typed[i][0]);
    const std::string this_kind = inner ? "capitals" : (lower_first ? (i == 0 ? "small" : "word") : "name");
    if (kind.empty() || (this_kind == "capitals" && kind != "capitals")) kind = this_kind;
    words += (words.empty() ? "" : " ") + ToUtf8(typed[i]);
  }
  if (kind.empty()) return {"same", ""};
  return {kind, words};
}

void CheckCapitalLines(bool english) {
  typed_marks::NewsTranslator translate(english);
  ASSERT_TRUE(translate.ready());
  const std::string file = std::string("typed_in_capitals_") + (english ? "en" : "fi") + ".tsv";
  const typed_marks::ListRows known = typed_marks::ReadListRows(file);
  std::ostringstream listed;  // today's rows, to rewrite the list
  std::map<std::string, int> by_class;
  std::map<std::string, bool> seen;
  int lines_read = 0;
  int agree = 0;
  int unexpected = 0;
  const std::vector<std::u16string> lines = typed_marks::NewsLines(english);
  for (size_t n = 0; n < lines.size(); n += typed_marks::kNewsLineStride) {
    const std::u16string& line = lines[n];
    const std::u16string capitals = Upper(line);
    if (!TypedInCapitals(capitals)) continue;
    ++lines_read;
    const std::vector<std::u16string> bare = WordsOf(translate(line));
    const std::u16string out = translate(capitals);
    const auto [kind, words] = ClassOf(line, InOrdinaryCase(translate.state(), capitals));
    const std::string key = kind + "\t" + typed_marks::Escaped(line);
    if (seen[key]) continue;
    seen[key] = true;
    const auto row = known.rows.find(key);
    if (InCapitals(bare, WordsOf(out))) {
      ++agree;
      if (row != known.rows.end() && ++unexpected <= 40) {
        ADD_FAILURE() << "now the same words: remove it from the list " << file << "\n  input: "
                      << typed_marks::Escaped(line);
      }
      continue;
    }
    ++by_class[kind];
    listed << key << "\t" << (row != known.rows.end() ? row->second : words) << "\n";
    if (row == known.rows.end() && ++unexpected <= 40) {
      ADD_FAILURE() << "the words differ from the line's own, in capitals (" << kind << ")\n  input:    "
                    << typed_marks::Escaped(line) << "\n  capitals: " << typed_marks::Escaped(out);
    }
  }
  std::cout << agree << " of " << lines_read << " lines typed in capitals give their words ("
            << (lines_read > 0 ? 100.0 * agree / lines_read : 0.0) << " %); the others by class:\n";
  for (const auto& [kind, count] : by_class) std::cout << "  " << kind << "\t" << count << "\n";
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + file + ".today";
    std::ofstream(path, std::ios::binary) << known.header << listed.str();
    std::cout << unexpected << " lines differ from " << file << "; today's rows are in " << path << "\n";
  }
}

TEST(TypedInCapitals, FinnishLinesGiveTheirWords) { CheckCapitalLines(false); }
TEST(TypedInCapitals, EnglishLinesGiveTheirWords) { CheckCapitalLines(true); }

}  // namespace
}  // namespace kelvor
