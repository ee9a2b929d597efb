// The post-editors' phrase tables by what their rows do: for every row of
// each table, a sentence that holds the row's key, and the sentence the
// post-editor makes of it. The sentences are in data/phrase_table_rows.tsv
// beside this file, one line a row in the order of the table, so a key or a
// replacement changed by a letter, a row dropped or rows swapped shows as
// the row whose sentence no longer comes out as written.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "text/phrase_table.h"
#include "text/post_edit.h"

namespace kelvor {
namespace {

struct RowSentence {
  int line = 0;
  std::u16string input;
  std::u16string output;
};

const char* const kTables[] = {"english", "second", "finnish"};

std::span<const Replacement> Table(const std::string& name) {
  if (name == "english") return EnglishPhraseTable();
  if (name == "second") return SecondEnglishPhraseTable();
  return FinnishPhraseTable();
}

// The post-editor a table belongs to, on one sentence.
std::u16string PostEdit(const std::string& table, const std::u16string& sentence) {
  State s;
  s.SourceTokens = {u"", u"x", u"."};
  s.SourceTokenCount = 2;
  s.OutputSentence = sentence;
  if (table == "english") PostEditEnglishOutput(s);
  if (table == "second") PostEditEnglishOutput2(s);
  if (table == "finnish") PostEditFinnishOutput(s);
  return s.OutputSentence;
}

std::map<std::string, std::vector<RowSentence>> LoadRowSentences() {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/text/data/phrase_table_rows.tsv");
  std::map<std::string, std::vector<RowSentence>> out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::string field;
    std::istringstream fields(line);
    while (std::getline(fields, field, '\t')) f.push_back(field);
    f.resize(3);
    out[f[0]].push_back(RowSentence{n, FromUtf8(f[1]), FromUtf8(f[2])});
  }
  return out;
}

TEST(PhraseTableRows, EachRowGivesItsSentence) {
  const auto sentences = LoadRowSentences();
  for (const char* name : kTables) {
    const auto table = Table(name);
    const auto found = sentences.find(name);
    ASSERT_NE(found, sentences.end()) << name;
    const std::vector<RowSentence>& rows = found->second;
    for (size_t i = 0; i < std::max(table.size(), rows.size()); ++i) {
      if (i >= rows.size()) {
        ADD_FAILURE() << name << " row " << i + 1 << " \"" << ToUtf8(std::u16string(table[i].find))
                      << "\" has no sentence";
        continue;
      }
      const RowSentence& row = rows[i];
      SCOPED_TRACE(std::string(name) + " row " + std::to_string(i + 1) + ", line " +
                   std::to_string(row.line) + ": " + ToUtf8(row.input));
      if (i >= table.size()) {
        ADD_FAILURE() << "no such row in the table";
        continue;
      }
      // The row's key stands in its sentence (the sentence's edges count as
      // blanks): the rows are in the order of the lines.
      EXPECT_TRUE(Contains(u" " + row.input + u" ", table[i].find))
          << "key \"" << ToUtf8(std::u16string(table[i].find)) << "\"";
      EXPECT_EQ(ToUtf8(PostEdit(name, row.input)), ToUtf8(row.output));
    }
  }
}

// Not a check: prints a line of the data file for every row of the tables,
// each with the first sentence of a few shapes in which the row changes what
// the table makes of it (so that the row, not its neighbours, is what the
// sentence tests). Run with --gtest_also_run_disabled_tests
// --gtest_filter='*WriteRowSentences*' after a change to a table, and read
// the lines that changed.
TEST(PhraseTableRows, DISABLED_WriteRowSentences) {
  for (const char* name : kTables) {
    const auto table = Table(name);
    const PhraseTable whole(table);
    for (size_t i = 0; i < table.size(); ++i) {
      std::vector<Replacement> without(table.begin(), table.end());
      without.erase(without.begin() + static_cast<long>(i));
      const PhraseTable less(without);
      const std::u16string key(table[i].find);
      const std::u16string bare = Trim(key);
      std::vector<std::u16string> shapes = {u"So" + key + u"here", u"So " + bare + u" here",
                                            bare + u" here", u"So " + bare, bare};
      std::u16string chosen = shapes[0];
      for (const std::u16string& shape : shapes) {
        if (shape.empty()) continue;
        std::u16string a = u" " + shape + u" ";
        std::u16string b = a;
        whole.ApplyTo(a);
        less.ApplyTo(b);
        if (a != b) {
          chosen = shape;
          break;
        }
      }
      std::cout << name << "\t" << ToUtf8(chosen) << "\t" << ToUtf8(PostEdit(name, chosen))
                << "\n";
    }
  }
}

}  // namespace
}  // namespace kelvor
