#include "lexicon/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "lexicon/data_files.h"
#include "lexicon/lookup.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

TEST(UserDatabaseFile, ShortOrUnreadableFilesAreEmptyAndKept) {
  struct Case {
    const char* bytes;
    bool kept_text;
  };
  const Case cases[] = {{"", false}, {"\r\n", false}, {"ab\r\n", false}, {"\r\na{1}b", true}};
  for (const auto& c : cases) {
    LexiconFixture fx;
    fx.SetUserDatabaseBytes(Language::kEnglish, c.bytes);
    fx.Write();
    State s;
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    EXPECT_EQ(s.UserDatabaseText().empty(), !c.kept_text) << c.bytes;
    EXPECT_TRUE(std::filesystem::exists(fx.UserPath("English.oma"))) << c.bytes;
  }

  LexiconFixture fx;
  fx.Write();
  std::filesystem::create_directory(fx.UserPath("Finnish.oma"));  // cannot be read as a file
  State s;
  fx.Load(s);
  s.WorkTexts[2] = u"left from an earlier run";
  fx.StartRun(s);
  EXPECT_EQ(s.UserDatabaseText(), u"");
  EXPECT_TRUE(std::filesystem::exists(fx.UserPath("Finnish.oma")));
}

// An editor may have written the file with LF or CR line ends: each record
// is still read up to its own line end, never with the records after it.
TEST(UserDatabaseFile, RecordsAreReadWhateverTheirLineEnds) {
  const char* files[] = {
      "\r\nvimpain{1}gizmo\r\nk\xe4p\xe4l\xe4{1}pawthing\r\n",
      "\nvimpain{1}gizmo\nk\xe4p\xe4l\xe4{1}pawthing\n",
      "\rvimpain{1}gizmo\rk\xe4p\xe4l\xe4{1}pawthing\r",
      "\nvimpain{1}gizmo\r\nk\xe4p\xe4l\xe4{1}pawthing",
  };
  for (const char* bytes : files) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    LexiconFixture fx;
    fx.SetUserDatabaseBytes(Language::kFinnish, bytes);
    fx.Write();
    State s;
    fx.Load(s);
    fx.StartRun(s);
    s.SourceTokens[1] = u"x";
    s.SourceTokenCount = 1;
    s.SourceIndex = 1;
    for (const auto& [key, translation] :
         {std::pair{u"vimpain", u"gizmo"}, std::pair{u"käpälä", u"pawthing"}}) {
      s.LookupKey = key;
      LookUpWord(s, 0, u"");
      ASSERT_GT(s.FoundFlag, 0);
      EXPECT_EQ(s.slot(0), translation);
      EXPECT_EQ(s.CurrentClass, 1);
    }
  }
}

std::string Utf16(const std::u16string& text, bool little_endian, bool mark) {
  std::string bytes = mark ? (little_endian ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char16_t c : text) {
    const char lo = static_cast<char>(c & 0xFF);
    const char hi = static_cast<char>(c >> 8);
    bytes += little_endian ? std::string{lo, hi} : std::string{hi, lo};
  }
  return bytes;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A damaged file is read as far as it holds whole records, in the form it
// was written in; what was passed over is reported line by line, and the
// file itself is never touched.
TEST(UserDatabaseFile, DamagedFilesAreReadAsFarAsTheyHoldRecords) {
  using Form = UserDatabaseReport::Form;
  using Problem = UserDatabaseReport::Problem;
  struct Skipped {
    long line;
    Problem problem;
  };
  struct Case {
    const char* name;
    std::string bytes;
    Form form;
    long records;
    std::vector<Skipped> skipped;
    // Key and the translation its lookup gives ("" when the user database
    // gives none and the dictionary's "castle" of "linna" answers or nothing).
    std::vector<std::pair<std::u16string, std::u16string>> lookups;
  };
  const Case cases[] = {
      {"truncated last records",
       "\r\nvempain{\r\nlinna{1",
       Form::kWindows1252,
       0,
       {{2, Problem::kCutShort}, {3, Problem::kCutShort}},
       {{u"linna", u"castle"}, {u"vempain", u""}}},
      {"a record on the first line",
       "talo{1}mansion\r\nkoira{1}hound\r\n",
       Form::kWindows1252,
       2,
       {},
       {{u"talo", u"mansion"}, {u"koira", u"hound"}}},
      {"lines that are no records",
       "\r\nnoise\r\ntalo{1}\r\nko\x01ira{1}dog\r\ntalo{1}mansion\r\nlinna{1}",
       Form::kWindows1252,
       1,
       {{2, Problem::kNotARecord}, {3, Problem::kNoTranslation},
        {4, Problem::kControlCharacter}, {6, Problem::kNoTranslation}},
       {{u"talo", u"mansion"}, {u"koira", u""}, {u"linna", u"castle"}}},
      {"UTF-8 lines among Windows-1252 ones",
       "\r\nk\xc3\xa4p\xc3\xa4l\xc3\xa4{1}pawthing\r\nm\xf6kki{1}hut\r\n",
       Form::kUtf8,
       2,
       {},
       {{u"käpälä", u"pawthing"}, {u"mökki", u"hut"}}},
      {"UTF-8 with its mark and a record on the first line",
       "\xEF\xBB\xBFtalo{1}mansion\r\nlinna{1}fort\xc3\xa4\r\n",
       Form::kUtf8,
       2,
       {},
       {{u"talo", u"mansion"}, {u"linna", u"fortä"}}},
      {"UTF-16 little-endian with its mark",
       Utf16(u"\r\ntalo{1}mansion\r\nk\u00e4p\u00e4l\u00e4{1}paw\r\nlinna{1", true, true),
       Form::kUtf16,
       2,
       {{4, Problem::kCutShort}},
       {{u"talo", u"mansion"}, {u"käpälä", u"paw"}, {u"linna", u"castle"}}},
      {"UTF-16 big-endian without a mark",
       Utf16(u"talo{1}mansion\r\n", false, false),
       Form::kUtf16,
       1,
       {},
       {{u"talo", u"mansion"}}},
      {"not text",
       std::string("\r\ntalo{1}mansion\r\n\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00", 28),
       Form::kBinary,
       0,
       {},
       {{u"talo", u""}, {u"linna", u"castle"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LexiconFixture fx;
    fx.AddFinnish(u"linna", {{u"castle", 1}});
    fx.SetUserDatabaseBytes(Language::kFinnish, c.bytes);
    fx.Write();
    State s;
    fx.Load(s);
    fx.StartRun(s);
    const UserDatabaseReport report = ReadUserDatabase(s);
    EXPECT_TRUE(report.read);
    EXPECT_EQ(report.file, u"Finnish.oma");
    EXPECT_EQ(report.form, c.form);
    EXPECT_EQ(report.records, c.records);
    ASSERT_EQ(report.skipped.size(), c.skipped.size());
    for (size_t i = 0; i < c.skipped.size(); ++i) {
      EXPECT_EQ(report.skipped[i].number, c.skipped[i].line) << i;
      EXPECT_EQ(report.skipped[i].problem, c.skipped[i].problem) << i;
    }
    EXPECT_TRUE(report.Damaged() == (c.form != Form::kWindows1252 || !c.skipped.empty()));
    // Named with the file and what became of it; a whole file is not named.
    const std::string described = DescribeUserDatabase(report);
    EXPECT_EQ(described.empty(), !report.Damaged()) << described;
    if (report.Damaged()) {
      EXPECT_NE(described.find("Finnish.oma"), std::string::npos) << described;
    }
    for (const Skipped& skipped : c.skipped) {
      EXPECT_NE(described.find("line " + std::to_string(skipped.line) + " "), std::string::npos)
          << described;
    }
    // Nothing of a line that was not read reaches the text the lookups search.
    EXPECT_EQ(s.UserDatabaseText().find(u"vempain"), std::u16string::npos);
    for (const auto& [key, translation] : c.lookups) {
      SCOPED_TRACE(ToUtf8(key));
      s.SourceTokens[1] = key;
      s.SourceTokenCount = 1;
      s.SourceIndex = 1;
      s.TargetIndex = 0;
      s.FoundFlag = 0;
      s.LookupKey = key;
      LookUpWord(s, 0, u"");
      EXPECT_EQ(s.FoundFlag > 0 ? s.slot(0) : u"", translation);
    }
    EXPECT_EQ(FileBytes(fx.UserPath("Finnish.oma")), c.bytes);
  }
}

TEST(UserDatabaseFile, OnlyAFileOfEightBitLinesTakesAppendedRecords) {
  using Form = UserDatabaseReport::Form;
  EXPECT_EQ(UserDatabaseForm("\r\ntalo{1}house\r\n"), Form::kWindows1252);
  EXPECT_EQ(UserDatabaseForm("\r\nk\xc3\xa4p\xc3\xa4l\xc3\xa4{1}paw\r\n"), Form::kWindows1252);
  EXPECT_EQ(UserDatabaseForm(Utf16(u"\r\ntalo{1}house\r\n", true, true)), Form::kUtf16);
  EXPECT_EQ(UserDatabaseForm(Utf16(u"\r\ntalo{1}house\r\n", true, false)), Form::kUtf16);
  EXPECT_EQ(UserDatabaseForm(std::string("\r\nta\0lo{1}house\r\n", 17)), Form::kBinary);
}

TEST(UserDatabaseFile, ReadFromTheUserFolderOnly) {
  LexiconFixture fx;
  fx.Write();
  WriteBytes(fx.ProgramPath("Finnish.oma"), "\r\ntalo{1}home\r\n");
  State s;
  fx.Load(s);
  fx.StartRun(s);
  EXPECT_EQ(s.UserDatabaseText(), u"");
  SetDataFolders(s, fx.program_folder(), "");
  ReadUserDatabase(s);
  EXPECT_EQ(s.UserDatabaseText(), u"");
}

TEST(DataFileNames, MatchedWithoutRegardToCase) {
  LexiconFixture fx;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.Write();
  std::filesystem::rename(fx.ProgramPath("English.wds"), fx.ProgramPath("ENGLISH.WDS"));
  std::filesystem::rename(fx.ProgramPath("Finnish.db"), fx.ProgramPath("finnish.DB"));
  State s;
  fx.Load(s);
  fx.StartRun(s);
  ASSERT_TRUE(s.WordFileOpen);
  s.SourceTokens[1] = u"talo";
  s.SourceTokenCount = 1;
  s.SourceIndex = 1;
  s.LookupKey = u"talo";
  LookUpWord(s, 0, u"");
  EXPECT_EQ(s.TargetTokens[1], u"house");
  EXPECT_EQ(FindFileNoCase(fx.program_folder(), "no-such.file"), "");
  EXPECT_EQ(FindFileNoCase("", "English.wds"), "");
}

TEST(DataFileNames, MissingWordFilesAreReported) {
  LexiconFixture fx;
  fx.Write();
  fx.Remove("finnish.wds");
  State s;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  const LoadStatus status = LoadDictionaries(s);
  ASSERT_EQ(status.problems.size(), 1u);
  EXPECT_NE(status.problems[0].find("finnish.wds"), std::string::npos);
  s.DirectionCode = u"KELVOR_ES";
  EXPECT_FALSE(OpenWordFile(s));
  EXPECT_FALSE(s.WordFileOpen);
}

TEST(HexOffsets, OnlyHexadecimalDigits) {
  EXPECT_EQ(ParseHexOffset(u"1A"), 26);
  EXPECT_EQ(ParseHexOffset(u"ff"), 255);
  EXPECT_FALSE(ParseHexOffset(u"").has_value());
  EXPECT_FALSE(ParseHexOffset(u"1G").has_value());
  EXPECT_FALSE(ParseHexOffset(u" 1A").has_value());
}

}  // namespace
}  // namespace kelvor
