// A damaged user database under the shipped data: what the harness reads of
// it, what it names, and that the file stays as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/encoding.h"
#include "lexicon/files.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

namespace fs = std::filesystem;

class DamagedUserDatabase : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kelvor-damaged-user-db-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void Write(const char* name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const char* name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Translates text with the user folder; the report is the host's.
  std::string Translate(const char* text, bool english_source) {
    harness::PaneHost host(english_source);
    State s;
    s.host = &host;
    harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, folder_.string());
    const std::string output = harness::TranslateTyped(s, host, std::string(text)).output;
    report_ = host.user_database();
    return output;
  }

  fs::path folder_;
  UserDatabaseReport report_;
};

// The last record of a file cut short while it was written never reaches the
// translation; the dictionary answers, and the file is named with the line.
TEST_F(DamagedUserDatabase, ATruncatedRecordIsSkippedAndNamed) {
  struct Case {
    const char* file;
    const char* bytes;
    bool english_source;
    const char* typed;
    const char* cut_short;  // the line named
  };
  const Case cases[] = {
      {"Finnish.oma", "\r\nlinna{1", false, "Linna on iso.", "line 2 \"linna{1\""},
      {"English.oma", "\r\nvempain{", true, "The vempain and the house.", "line 2 \"vempain{\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Write(c.file, c.bytes);
    const std::string output = Translate(c.typed, c.english_source);
    EXPECT_EQ(output.find('{'), std::string::npos) << output;
    EXPECT_TRUE(report_.Damaged());
    const std::string named = DescribeUserDatabase(report_);
    EXPECT_NE(named.find(c.file), std::string::npos) << named;
    EXPECT_NE(named.find(c.cut_short), std::string::npos) << named;
    EXPECT_EQ(Read(c.file), c.bytes);
  }
}

// A file written by hand without the empty first line, and one saved as
// UTF-8: their records are read, and a whole Windows-1252 file is not named.
TEST_F(DamagedUserDatabase, RecordsOfAHandWrittenOrUtf8FileAreRead) {
  Write("Finnish.oma", "linna{1}fortress\r\n");
  EXPECT_EQ(Translate("Linna on iso.", false), "The fortress is big.");
  EXPECT_FALSE(report_.Damaged());
  EXPECT_EQ(DescribeUserDatabase(report_), "");

  Write("Finnish.oma", "\r\nlinna{1}ch\xc3\xa2teau\r\n");
  EXPECT_EQ(Translate("Linna on iso.", false), "The ch\xc3\xa2teau is big.");
  EXPECT_EQ(report_.form, UserDatabaseReport::Form::kUtf8);
  EXPECT_NE(DescribeUserDatabase(report_).find("UTF-8"), std::string::npos);
}

}  // namespace
}  // namespace kelvor
