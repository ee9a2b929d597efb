#include "state/rule_switches.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "state/rule.h"
#include "state/rule_registry.h"

namespace kelvor {
namespace {

// Two identities the registry holds, so the switch accepts them.
const RuleIdentity& Registered(size_t at) { return RegisteredRules()[at]; }

bool Fires(State& s, const RuleIdentity& r) {
  return static_cast<bool>(Rule(s, r.procedure, r.number, [] { return true; }));
}

class RuleSwitches : public ::testing::Test {
 protected:
  void TearDown() override { ClearRuleSwitches(); }
  State s;
};

TEST_F(RuleSwitches, ASwitchedOffRuleNeverFiresAndTheOthersStillDo) {
  const RuleIdentity& off = Registered(0);
  const RuleIdentity& on = Registered(1);
  ASSERT_TRUE(Fires(s, off));
  const std::string identity = std::string(off.procedure) + "#" + std::to_string(off.number);
  EXPECT_EQ(SwitchOffRules({" " + identity + " "}), "");
  EXPECT_FALSE(Fires(s, off));
  EXPECT_TRUE(Fires(s, on));
  // A rule whose test fails stays failed.
  EXPECT_FALSE(static_cast<bool>(Rule(s, on.procedure, on.number, [] { return false; })));
  ClearRuleSwitches();
  EXPECT_TRUE(Fires(s, off));
  EXPECT_EQ(RuleHooksOn(), RuleCountingOn());
}

TEST_F(RuleSwitches, AnIdentityTheRegistryLacksIsNamedAndNothingIsSwitchedOff) {
  const RuleIdentity& known = Registered(0);
  const std::string identity = std::string(known.procedure) + "#" + std::to_string(known.number);
  struct Case {
    std::string given;
    std::string problem;
  };
  const Case cases[] = {
      {"NoSuchProcedure#90001", "no such rule in the registry: NoSuchProcedure#90001"},
      {std::string(known.procedure) + "#999999999",
       "no such rule in the registry: " + std::string(known.procedure) + "#999999999"},
      {"RuleLink2", "not a rule identity (Procedure#Number): 'RuleLink2'"},
      {"RuleLink2#", "not a rule identity (Procedure#Number): 'RuleLink2#'"},
      {"#12", "not a rule identity (Procedure#Number): '#12'"},
      {"RuleLink2#1x", "not a rule identity (Procedure#Number): 'RuleLink2#1x'"},
      {"", "not a rule identity (Procedure#Number): ''"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchOffRules({identity, c.given}), c.problem) << c.given;
    EXPECT_TRUE(SwitchedOffRules().empty()) << c.given;
    EXPECT_TRUE(Fires(s, known)) << c.given;
  }
}

TEST_F(RuleSwitches, ListsAreReadFromCommasAndFromFiles) {
  EXPECT_EQ(SplitRuleList("A#1, B#2 ,C#3"), (std::vector<std::string>{"A#1", "B#2", "C#3"}));
  EXPECT_EQ(SplitRuleList("A#1"), (std::vector<std::string>{"A#1"}));
  const std::string path = ::testing::TempDir() + "rule_switches_list.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "# rules to leave out\r\nA#1\r\n\r\n  B#2  \n";
  }
  std::string problem;
  EXPECT_EQ(ReadRuleListFile(path, problem), (std::vector<std::string>{"A#1", "B#2"}));
  EXPECT_EQ(problem, "");
  std::remove(path.c_str());
  EXPECT_TRUE(ReadRuleListFile(path, problem).empty());
  EXPECT_EQ(problem, "cannot read the rule list " + path);
}

}  // namespace
}  // namespace kelvor
