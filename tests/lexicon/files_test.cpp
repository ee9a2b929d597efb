#include "lexicon/files.h"

#include <gtest/gtest.h>

#include <filesystem>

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
