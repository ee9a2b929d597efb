// Marks around a whole sentence leave its words alone: every Finnish and
// every English news line of data/news/ is translated bare and again wrapped
// whole in each pair of marks (" “” «» () [] '') and as a quoted sentence
// with a dialogue tag after it ('"LINE" hän kysyi.', '"LINE" she asked.').
// The words of a wrapped line's translation are the bare line's (the first
// letter's case aside, which follows the letter typed after the marks), and
// for the tag the bare words and then the tag's own translation ("hän" may
// be read as "he" or "she" there, by the persons the line names). The lines
// that still differ are listed with the rule or reason in
// data/typed_marks_wrap_{fi,en}.tsv; an unlisted line that differs fails, and
// so does a listed line whose words now agree, until it is taken off the list.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tests/harness/typed_marks_check.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

constexpr size_t kLineStride = typed_marks::kNewsLineStride;

using typed_marks::WordsOf;

struct Wrapper {
  const char* name;  // as the list names it
  std::u16string_view open;
  std::u16string_view close;
  bool tag = false;
};

constexpr Wrapper kWrappers[] = {
    {"\"", u"\"", u"\""},       {"\u201C\u201D", u"\u201C", u"\u201D"},
    {"\u00AB\u00BB", u"\u00AB", u"\u00BB"}, {"()", u"(", u")"},
    {"[]", u"[", u"]"},         {"''", u"'", u"'"},
    {"tag", u"\"", u"\"", true},
};

std::u16string Tag(bool english) { return english ? u" she asked." : u" h\u00E4n kysyi."; }

// The words of two translations agree; the first word's first letter may
// differ in case.
bool SameWords(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (i > 0 || a[i].empty() || b[i].empty() || LowerChar(a[i][0]) != LowerChar(b[i][0]) ||
        a[i].substr(1) != b[i].substr(1)) {
      return false;
    }
  }
  return true;
}

// The tag's words as the wrapped line gives them agree with its own
// translation, in small letters; a Finnish "hän" is "he" or "she".
bool SameTag(std::vector<std::u16string> shown, const std::vector<std::u16string>& own, bool english) {
  if (shown.size() != own.size()) return false;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i] = Lower(shown[i]);
    if (!english && shown[i] == u"she") shown[i] = u"he";
    if (shown[i] != Lower(own[i]) && !(!english && shown[i] == u"he" && Lower(own[i]) == u"she")) return false;
  }
  return true;
}

void CheckWrappedLines(bool english) {
  typed_marks::NewsTranslator translate(english);
  ASSERT_TRUE(translate.ready());
  const std::string file = std::string("typed_marks_wrap_") + (english ? "en" : "fi") + ".tsv";
  const typed_marks::ListRows known = typed_marks::ReadListRows(file);
  const std::vector<std::u16string> tag_words = WordsOf(translate(Tag(english).substr(1)));
  std::map<std::string, int> differing;  // per wrapper
  std::map<std::string, bool> seen;
  std::ostringstream listed;  // today's rows, to rewrite the list
  int unexpected = 0;
  const std::vector<std::u16string> lines = typed_marks::NewsLines(english);
  for (size_t n = 0; n < lines.size(); n += kLineStride) {
    const std::u16string& line = lines[n];
    const std::string input = typed_marks::Escaped(line);
    const std::vector<std::u16string> bare = WordsOf(translate(line));
    for (const Wrapper& w : kWrappers) {
      const std::string key = std::string(w.name) + "\t" + input;
      if (seen[key]) continue;
      seen[key] = true;
      const std::u16string wrapped = std::u16string(w.open) + line + std::u16string(w.close) +
                                     (w.tag ? Tag(english) : u"");
      const std::u16string out = translate(wrapped);
      std::vector<std::u16string> words = WordsOf(out);
      bool same = false;
      if (!w.tag) {
        same = SameWords(words, bare);
      } else if (words.size() >= tag_words.size()) {
        const auto tag_start = words.end() - static_cast<long>(tag_words.size());
        same = SameWords(std::vector<std::u16string>(words.begin(), tag_start), bare) &&
               SameTag(std::vector<std::u16string>(tag_start, words.end()), tag_words, english);
      }
      const auto row = known.rows.find(key);
      if (same) {
        if (row != known.rows.end() && ++unexpected <= 40) {
          ADD_FAILURE() << "now the same words: remove it from the list " << file << "\n  wrapper: "
                        << w.name << "\n  input:   " << input;
        }
        continue;
      }
      ++differing[w.name];
      listed << key << "\t" << (row != known.rows.end() ? row->second : "?") << "\n";
      if (row == known.rows.end() && ++unexpected <= 40) {
        ADD_FAILURE() << "the words differ from the bare line's\n  wrapper: " << w.name
                      << "\n  input:   " << input << "\n  wrapped: " << typed_marks::Escaped(out);
      }
    }
  }
  std::cout << "lines whose words differ, of " << (lines.size() + kLineStride - 1) / kLineStride << ":\n";
  for (const Wrapper& w : kWrappers) std::cout << "  " << w.name << "\t" << differing[w.name] << "\n";
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + file + ".today";
    std::ofstream(path, std::ios::binary) << known.header << listed.str();
    std::cout << unexpected << " lines differ from " << file << "; today's rows are in " << path
              << " (\"?\" where a reason is to be written)\n";
  }
}

TEST(TypedMarksWrap, FinnishLinesKeepTheirWords) { CheckWrappedLines(false); }
TEST(TypedMarksWrap, EnglishLinesKeepTheirWords) { CheckWrappedLines(true); }

}  // namespace
}  // namespace kelvor
