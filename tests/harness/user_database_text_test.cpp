// The user's own words under the shipped data: a key or a translation that
// holds the characters the engine uses as marks ("û", "ÿ", "xx", "...",
// "@") or a private-use character matches the typed word and comes back
// letter for letter.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/encoding.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

namespace fs = std::filesystem;

TEST(UserDatabaseText, KeysAndTranslationsWithTheEnginesMarksComeBackAsWritten) {
  struct Case {
    bool english_source;
    const char* record;  // UTF-8; written to the file in Windows-1252
    const char* typed;
    const char* kept;  // what the output holds of the record's translation
  };
  const Case cases[] = {
      {false, "brylee{1}crème brûlée", "Söin brylee.", "crème brûlée"},
      {false, "exxoni{1}exxon", "Se on exxoni.", "exxon"},
      {false, "yesi{1}ÿes", "Se on yesi.", "ÿes"},
      {false, "abee{1}a...b", "Se on abee.", "a...b"},
      {false, "osoite{1}me@home", "Se on osoite.", "me@home"},
      {true, "zorblat{1}kaxxi", "Zorblat is big.", "axxi"},
      // The key itself holds a pair the engine would read as a mark.
      {true, "taxxi{1}cab", "Taxxi is big.", "Cab"},
      // ... typed in capitals, where the pair's stand-ins are capitals too.
      {true, "taxxi{1}cab", "TAXXI is big.", "Cab"},
      {true, "boxxes{1}laatikot", "The boxxes are big.", "aatikot"},
      // The capitals the user wrote stay, at a sentence's start and after it.
      {true, "rexi{2}Rex Jr.", "Rexi barks.", "Rex Jr. haukkuu."},
      {true, "rexi{2}Rex Jr.", "I saw rexi yesterday.", "Rex Jr."},
      {false, "rexi{2}Rex Jr.", "Rexi haukkuu.", "Rex Jr. barks."},
  };
  const fs::path folder = fs::temp_directory_path() / ("kelvor-user-db-text-" +
                                                       std::to_string(reinterpret_cast<uintptr_t>(&cases)));
  for (const Case& c : cases) {
    fs::create_directories(folder);
    {
      std::ofstream out(folder / (c.english_source ? "English.oma" : "Finnish.oma"),
                        std::ios::binary);
      out << ToCp1252(FromUtf8(c.record)) << "\r\n";
    }
    harness::PaneHost host(c.english_source);
    State s;
    s.host = &host;
    harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, folder.string());
    const std::string out = harness::TranslateTyped(s, host, std::string(c.typed)).output;
    EXPECT_NE(out.find(c.kept), std::string::npos)
        << c.record << "\n  typed:  " << c.typed << "\n  output: " << out;
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
}

}  // namespace
}  // namespace kelvor
