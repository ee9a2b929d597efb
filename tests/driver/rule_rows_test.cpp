#include "state/rule_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor {
namespace {

constexpr const char* kProc = "RuleRowsTest";

constexpr TextNumberRow kRows[] = {
    {1, u"talo", 1},
    {2, u"talo", 2},
    {3, u"auto", 3},
};

TEST(RunRuleRows, AnActThatGivesNothingTriesEveryRow) {
  State s;
  std::vector<long> acted;
  RunRuleRows(
      s, kProc, kRows, [](const TextNumberRow& row) { return row.looks_for == u"talo"; },
      [&](const TextNumberRow& row) { acted.push_back(row.number); });
  EXPECT_EQ(acted, (std::vector<long>{1, 2}));
}

TEST(RunRuleRows, ABoolActStopsAtTheFirstRowItAccepts) {
  State s;
  std::vector<long> acted;
  const TextNumberRow* stopped = RunRuleRows(
      s, kProc, kRows, [](const TextNumberRow&) { return true; },
      [&](const TextNumberRow& row) {
        acted.push_back(row.number);
        return row.number == 2;
      });
  ASSERT_NE(stopped, nullptr);
  EXPECT_EQ(stopped->rule, 2);
  EXPECT_EQ(acted, (std::vector<long>{1, 2}));
  EXPECT_EQ(RunRuleRows(
                s, kProc, kRows, [](const TextNumberRow&) { return false; },
                [](const TextNumberRow&) { return true; }),
            nullptr);
}

// A row whose act declines (kGoOn) lets the next row be tried; the first
// other answer ends the table and is the loop's answer.
TEST(RunRuleRows, AFinishActEndsTheTableWithItsAnswer) {
  struct Case {
    Finish row_two;
    Finish want;
    std::vector<long> want_acted;
  };
  const Case cases[] = {
      {Finish::kHandled, Finish::kHandled, {1, 2}},
      {Finish::kLeave, Finish::kLeave, {1, 2}},
      {Finish::kGoOn, Finish::kGoOn, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    State s;
    std::vector<long> acted;
    const Finish said = RunRuleRows(
        s, kProc, kRows, [](const TextNumberRow&) { return true; },
        [&](const TextNumberRow& row) {
          acted.push_back(row.number);
          return row.number == 2 ? c.row_two : Finish::kGoOn;
        });
    EXPECT_EQ(said, c.want);
    EXPECT_EQ(acted, c.want_acted);
  }
}

}  // namespace
}  // namespace kelvor
