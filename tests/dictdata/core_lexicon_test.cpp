// Every entry of the hand-kept core lexicon must be what the lookup returns
// from the built dictionary files of the program's folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/lookup.h"
#include "state/state.h"

namespace kelvor {
namespace {

struct CoreEntry {
  std::u16string headword;
  int word_class = 0;  // of the first reading
  std::u16string translation;
  int line = 0;
  std::string file;
};

// The first reading of each headword of the core-lexicon files of one
// direction, read in order (`headword{class}translation` lines, "=" before a
// closed headword, "#" comments): a headword of a later file that an earlier
// one holds keeps the earlier file's first reading.
std::vector<CoreEntry> ReadCoreLexicon(const std::vector<std::string>& paths) {
  std::vector<CoreEntry> entries;
  std::vector<std::u16string> seen;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      ++number;
      std::u16string line = FromUtf8(raw);
      while (!line.empty() && (line.back() == u'\r' || line.back() == u' ')) line.pop_back();
      if (line.empty() || line[0] == u'#') continue;
      if (line[0] == u'=') line.erase(0, 1);  // a closed headword
      const auto open = line.find(u'{');
      const auto close = line.find(u'}');
      if (open == std::u16string::npos || close != open + 2) continue;
      CoreEntry e{line.substr(0, open), line[open + 1] - u'0', line.substr(close + 1), number,
                  path.substr(path.rfind('/') + 1)};
      bool repeat = false;
      for (const auto& h : seen) repeat = repeat || h == e.headword;
      if (repeat) continue;
      seen.push_back(e.headword);
      entries.push_back(e);
    }
  }
  return entries;
}

// An English phrase key writes an article after its first word as "#".
std::u16string EnglishKey(const std::u16string& headword) {
  std::u16string key, word;
  auto flush = [&] {
    if (word.empty()) return;
    if (!key.empty() && (word == u"a" || word == u"an" || word == u"the")) word = u"#";
    key += (key.empty() ? u"" : u" ") + word;
    word.clear();
  };
  for (char16_t c : headword) {
    if (c == u' ') {
      flush();
    } else {
      word += c;
    }
  }
  flush();
  return key;
}

// The lookup appends an English case preposition unchanged with class 90
// before it reaches the dictionary.
bool IsCasePreposition(const std::u16string& w) {
  for (const char16_t* p : {u"in", u"as", u"from", u"on", u"to", u"for", u"upon", u"into", u"at",
                            u"of", u"with", u"by"}) {
    if (w == p) return true;
  }
  return false;
}

void CheckDirection(const std::u16string& direction, const std::vector<std::string>& files,
                    bool english) {
  State s;
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
  const LoadStatus status = LoadDictionaries(s);
  ASSERT_TRUE(status.ok());
  s.DirectionCode = direction;
  InitWordLists(s);
  ASSERT_TRUE(OpenWordFile(s));
  std::vector<std::string> paths;
  for (const std::string& file : files) {
    paths.push_back(std::string(KELVOR_SOURCE_DIR) + "/data/core-lexicon/" + file);
  }
  for (const CoreEntry& e : ReadCoreLexicon(paths)) {
    const std::u16string key = english ? EnglishKey(e.headword) : e.headword;
    if (english && IsCasePreposition(key)) continue;
    SCOPED_TRACE(e.file + ":" + std::to_string(e.line) + " " + ToUtf8(key));
    s.DimensionTokenArrays();
    // A context in which the reading choice keeps the first reading: a verb
    // before the word, a blank after it, more words to come.
    s.SourceTokenCount = 5;
    s.SourceIndex = 3;
    s.SourceTokens[3] = key;
    s.SourceTokens[4] = u" ";
    s.CodeString = u"03";
    s.TargetIndex = 1;
    s.FoundFlag = 0;
    s.CurrentClass = 0;
    s.LookupKey = key;
    LookUpWord(s, 0, u"");
    ASSERT_GT(s.FoundFlag, 0);
    ASSERT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(ToUtf8(s.TargetTokens[2]), ToUtf8(e.translation));
    int expected = e.word_class;
    if (expected == 6 || expected == 7) expected = english ? 3 : 1;
    EXPECT_EQ(s.CurrentClass, expected);
  }
}

// Runs once the lookup and the loaders are in place.
TEST(CoreLexicon, FinnishEntriesAreWhatTheLookupReturns) {
  CheckDirection(u"KELVOR_SE", {"fi-en.txt", "fi-en-everyday.txt"}, false);
}

TEST(CoreLexicon, EnglishEntriesAreWhatTheLookupReturns) {
  CheckDirection(u"KELVOR_ES", {"en-fi.txt", "en-fi-everyday.txt"}, true);
}

}  // namespace
}  // namespace kelvor
