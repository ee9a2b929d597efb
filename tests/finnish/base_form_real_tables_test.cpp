// The base-form finders on the shipped dictionaries and morphology tables.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "driver/state/state.h"
#include "finnish/analyser/base_form_finders.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"

namespace kelvor {
namespace {

TEST(BaseFormFindersOnShippedData, CommonInflectedNounsReachTheirBaseForms) {
  State s;
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
  ASSERT_TRUE(LoadDictionaries(s).ok());
  s.DirectionCode = u"KELVOR_SE";
  InitWordLists(s);
  ASSERT_TRUE(OpenWordFile(s));
  struct Case {
    std::u16string word;
    int type, strip;
    std::u16string base, translation;
  };
  const Case cases[] = {
      {u"taloissa", 6, 3, u"talo", u"house"},  // plural stems after the inessive
      {u"kunnissa", 6, 3, u"kunta", u"municipality"},
      // Genitives the dictionary holds as form readings are found as they stand.
      {u"kunnan", 1, 0, u"kunnan", u"municipality"},
      {u"lupien", 2, 0, u"lupien", u"permission"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    s.TargetIndex = 0;
    s.FoundFlag = 0;
    s.SourceTokenCount = 1;
    s.SourceIndex = 1;
    s.SourceTokens[1] = c.word;
    s.LookupKey = c.word;
    FindNounBaseForm(s, c.type, c.strip, u"");
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.Headword, c.base);
    EXPECT_EQ(s.slotAt(1), c.translation);
  }
}

}  // namespace
}  // namespace kelvor
