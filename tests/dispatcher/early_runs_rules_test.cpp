// Single rules of the early runs, each through its run alone, for words that
// a later fallback would otherwise turn out the same way.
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

}  // namespace
}  // namespace kelvor::testing
