// The built Kelvor.mph read back through the program's own loaders: the
// interface texts of both languages, the help texts and the irregular verbs
// and postpositions of the morphology part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "state/host.h"
#include "state/state.h"

namespace kelvor {
namespace {

class InterfaceLanguageHost : public NullHost {
 public:
  bool english = false;
  bool EnglishInterface() const override { return english; }
};

// Slots the windows read; each must hold a text in both languages.
constexpr int kWindowSlots[] = {1,   2,   12,  17,  18,  19,  20,  21,  24,  70,  71,
                                77,  78,  79,  80,  82,  123, 124, 125, 195, 410, 414,
                                435, 436, 437, 438, 439, 440, 441, 442, 443};

TEST(ResourceRoundTrip, LoadersReadTheBuiltFile) {
  const std::filesystem::path file = std::filesystem::path(KELVOR_PROGRAM_DIR) / "Kelvor.mph";
  ASSERT_TRUE(std::filesystem::exists(file)) << "the build writes Kelvor.mph into " << file;
  State s;
  InterfaceLanguageHost host;
  s.host = &host;
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");

  std::u16string english[1501];
  for (bool english_interface : {true, false}) {
    host.english = english_interface;
    LoadStatus status = LoadInterfaceTexts(s);
    ASSERT_TRUE(status.ok());
    for (int slot : kWindowSlots) {
      SCOPED_TRACE(slot);
      const std::u16string& text = s.InterfaceTexts[slot];
      EXPECT_FALSE(Trim(text).empty());
      if (english_interface) {
        english[slot] = text;
      } else if (slot != 20) {
        EXPECT_NE(text, english[slot]) << "the Finnish text differs from the English";
      }
    }
    EXPECT_EQ(s.InterfaceTexts[20], u"-");
    EXPECT_TRUE(Contains(s.EnglishHelpText, u"Ctrl+T"));
    EXPECT_TRUE(Contains(s.FinnishHelpText, u"Ctrl+T"));
  }
  InitWordLists(s);
  for (const char16_t* record : {u"*go#went,gone%", u"*be#was,been%", u"*abide#abode,abode%"}) {
    EXPECT_TRUE(Contains(s.IrregularVerbList, record)) << ToUtf8(record);
  }
  EXPECT_TRUE(Contains(s.FinnishPostpositions, u" alla "));
  EXPECT_TRUE(Contains(s.FinnishPostpositions, u" alkupuolella "));
}

}  // namespace
}  // namespace kelvor
