#include "core/kept_results.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace kelvor {
namespace {

struct Kept {
  bool reused = false;
};

using Table = std::unordered_map<int, Kept>;

Table Filled(int count, int reused_count) {
  Table t;
  for (int i = 0; i < count; ++i) t[i].reused = i < reused_count;
  return t;
}

TEST(ThinKeptResults, KeepsOnlyTheReusedOnceTheBoundIsReached) {
  struct Case {
    const char* name;
    int count;
    int reused;
    size_t bound;
    size_t left;
  };
  const Case cases[] = {
      {"below the bound nothing goes", 7, 2, 8, 7},
      {"at the bound the unreused go", 8, 3, 8, 3},
      {"half the bound reused: all go", 8, 4, 8, 0},
      {"none reused: all go", 8, 0, 8, 0},
  };
  for (const Case& c : cases) {
    Table t = Filled(c.count, c.reused);
    ThinKeptResults(t, c.bound);
    EXPECT_EQ(t.size(), c.left) << c.name;
    if (c.count >= static_cast<int>(c.bound)) {
      for (const auto& [key, kept] : t) {
        EXPECT_LT(key, c.reused) << c.name << ": an unreused result stayed";
        EXPECT_FALSE(kept.reused) << c.name << ": the mark is cleared for the next round";
      }
    } else {
      EXPECT_EQ(t.at(0).reused, c.reused > 0) << c.name << ": marks below the bound stay";
    }
  }
}

}  // namespace
}  // namespace kelvor
