// Single rules of the runs, each through its run alone, for words that a
// later fallback would otherwise turn out the same way.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "driver/codes.h"
#include "tests/dispatcher/late_runs_fixture.h"

namespace kelvor::testing {
namespace {

using dispatch::Exit;

// "Tuskin" is also the adverb "hardly": as a name it is kept before any
// lookup could read it as the adverb.
TEST_F(LateRunsTest, ForeignSurnameGenitiveThatIsAlsoAnAdverbStaysAName) {
  EXPECT_EQ(RunOnly(dispatch::FixedWordsAndPhraseFixes, {"SE", "Tuskin| |puhe", 1, "", ""}),
            Exit::kLeave);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(ToUtf8(s_.slot(0)), "Tusk");
  EXPECT_EQ(s_.CurrentClass, kClassName);
  EXPECT_EQ(s_.genitive(0), 1);
}

// After a form of "be", a -ttava participle whose -aa infinitive is an entry
// of another class is not read as the -taa verb: the auxiliary stays.
TEST_F(LateRunsTest, ParticipleWhoseFirstInfinitiveIsANounLeavesTheAuxiliary) {
  EXPECT_EQ(RunOnly(dispatch::NumbersAndObligation,
                    {"SE", "he| |ovat| |kirjoitettava|. ", 5, "they| |are| ", "2995"}),
            Exit::kGoOn);
  EXPECT_EQ(s_.slotAt(3), u"are");
  EXPECT_EQ(GetCodeAt(s_, 3), u"95");
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, target_before_);
}

}  // namespace
}  // namespace kelvor::testing
