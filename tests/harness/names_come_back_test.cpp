// People's names come back as names. Two generated tables of
// tools/dictdata/make_name_cases.py are translated with the shipped data:
// sentences that hold a common Finnish surname in one of its cases at one
// place of the sentence (surname_cases_fi.tsv), and the capitalised words of
// the Finnish news lines that the Finnish word data reads only as a given
// name or a surname and never as a word in small letters
// (names_in_news_fi.tsv). The English must hold the name in its base form
// as a word. The sentences that still miss it are listed with their class in
// data/names_come_back_fi.tsv: "form" keeps the typed case form, "cut" gives
// a word that begins as the name but is none, "word" gives no such word at
// all (the name read as a common word). An unlisted miss fails, and so does
// a listed sentence that now gives the name, until it is taken off the list.
// Every English output is also checked for a word ending in "'sin", a
// Finnish genitive ending written on an English "'s".
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::WordsOf;

struct Row {
  std::string text;  // the sentence or news line
  std::string typed;  // the name as typed (the news lines) or the case (the sentences)
  std::string name;
};

std::vector<Row> ReadTable(const std::string& file, bool news) {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/" + file, std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    std::stringstream split(line);
    for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
    if (columns.size() != 3) continue;
    rows.push_back(news ? Row{columns[0], columns[1], columns[2]} : Row{columns[0], columns[2], columns[1]});
  }
  return rows;
}

// Why the name did not come back: the typed form kept, a word that begins
// as the name, or neither.
std::string ClassOf(const std::vector<std::u16string>& words, const std::u16string& typed,
                    const std::u16string& name) {
  for (const std::u16string& w : words) {
    if (w == typed) return "form";
  }
  for (const std::u16string& w : words) {
    if (Len(w) >= 4 && Len(name) >= 4 && Lower(Left(w, 4)) == Lower(Left(name, 4))) return "cut";
  }
  return "word";
}

TEST(NamesComeBack, FinnishSurnamesAndNewsNamesAreNames) {
  typed_marks::NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  const std::string file = "names_come_back_fi.tsv";
  const typed_marks::ListRows known = typed_marks::ReadListRows(file);
  std::ostringstream listed;
  std::map<std::string, int> by_class;
  int unexpected = 0;
  for (const bool news : {false, true}) {
    const std::vector<Row> rows = ReadTable(news ? "names_in_news_fi.tsv" : "surname_cases_fi.tsv", news);
    ASSERT_FALSE(rows.empty());
    std::set<std::string> seen;
    int given = 0;
    int names = 0;
    for (const Row& row : rows) {
      const std::u16string out = translate(FromUtf8(row.text));
      const std::vector<std::u16string> words = WordsOf(out);
      for (const std::u16string& w : words) {
        EXPECT_FALSE(EndsWith(w, u"'sin")) << row.text << "\n  gave: " << ToUtf8(out);
      }
      const std::u16string name = FromUtf8(row.name);
      bool found = false;
      for (const std::u16string& w : words) found = found || w == name;
      const std::string kind = found ? "" : ClassOf(words, FromUtf8(news ? row.typed : row.name), name);
      // A row of the list: the class, then the name and the sentence (a news
      // line may hold more than one name).
      const std::string any_key = row.name + " in: " + row.text;
      ++names;
      if (seen.count(any_key)) continue;
      seen.insert(any_key);
      bool listed_before = false;
      for (const char* k : {"form", "cut", "word"}) {
        listed_before = listed_before || known.rows.count(std::string(k) + "\t" + any_key) > 0;
      }
      if (found) {
        ++given;
        if (listed_before && ++unexpected <= 40) {
          ADD_FAILURE() << "now the name: remove it from the list " << file << "\n  input: " << row.text;
        }
        continue;
      }
      ++by_class[kind];
      listed << kind << "\t" << any_key << "\t" << ToUtf8(out) << "\n";
      if (known.rows.count(kind + "\t" + any_key) == 0 && ++unexpected <= 40) {
        ADD_FAILURE() << "the name " << row.name << " does not come back (" << kind << ")\n  input: " << row.text
                      << "\n  gave:  " << ToUtf8(out);
      }
    }
    std::cout << (news ? "news lines: " : "surname sentences: ") << given << " of " << names
              << " give the name\n";
  }
  for (const auto& [kind, count] : by_class) std::cout << "  " << kind << "\t" << count << "\n";
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + file + ".today";
    std::ofstream(path, std::ios::binary) << known.header << listed.str();
    std::cout << unexpected << " rows differ from " << file << "; today's rows are in " << path << "\n";
  }
}

}  // namespace
}  // namespace kelvor
