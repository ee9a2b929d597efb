#include "tools/harness/rule_act_stack.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kelvor::harness {
namespace {

// Plays a run of events on the stack and gives, after each event, the acts
// it ended ("name@depth"). Events, blank-separated:
//   Fa  rule a fires          E   the act of the rule fired last ends
//   U   that rule had no block (tested as a temporary)
//   O   a scope of rules tested together opens
//   R   the scope's test failed  C   the scope ends   X  the run ends
std::string Play(const std::string& events, bool acts_end = true) {
  RuleActStack<std::string> acts;
  if (acts_end) acts.ActsEnd();
  std::string log;
  auto ended = [&log](std::string& name, int depth) {
    log += " " + name + "@" + std::to_string(depth);
  };
  std::istringstream in(events);
  std::string e;
  while (in >> e) {
    log += log.empty() ? e : " | " + e;
    if (e[0] == 'F') {
      acts.Fired([&](int) { return e.substr(1); }, ended);
    } else if (e == "E" || e == "U") {
      acts.End(e == "E", ended);
    } else if (e == "O") {
      acts.Scope(RuleScopeEvent::kOpen, ended);
    } else if (e == "R") {
      acts.Scope(RuleScopeEvent::kRelease, ended);
    } else if (e == "C") {
      acts.Scope(RuleScopeEvent::kClose, ended);
    } else if (e == "X") {
      acts.Finish(ended);
    }
  }
  return log;
}

TEST(RuleActStackTest, ActsEndWhereTheEngineSaysAndNestByDepth) {
  struct Case {
    const char* what;
    const char* events;
    const char* ended;
  };
  const Case cases[] = {
      {"an act that opens no inner act", "Fa E", "Fa | E a@0"},
      {"nested acts end innermost first, each at its own depth", "Fa Fb Fc E E E",
       "Fa | Fb | Fc | E c@2 | E b@1 | E a@0"},
      {"an inner act ends before the next one at the same depth opens", "Fa Fb E Fc E E",
       "Fa | Fb | E b@1 | Fc | E c@1 | E a@0"},
      {"a rule with no block lasts until the next rule fires", "Fa U Fb E",
       "Fa | U | Fb a@0 | E b@0"},
      {"a rule with no block inside an act ends when that act ends", "Fa Fb U E",
       "Fa | Fb | U | E b@1 a@0"},
      {"a rule that does not fire leaves the act around it open: its failed scope ends "
       "nothing else",
       "Fa O R C Fb E E", "Fa | O | R | C | Fb | E b@1 | E a@0"},
      {"a rule with no block in a scope whose test holds acts to the scope's end",
       "O Fa U Fb E C", "O | Fa | U | Fb | E b@1 | C a@0"},
      {"a scope whose test failed ends its rules at once", "O Fa U R Fb E C",
       "O | Fa | U | R a@0 | Fb | E b@0 | C"},
      {"the end of the run ends what is still open", "Fa Fb E X", "Fa | Fb | E b@1 | X a@0"},
      {"an end heard with nothing open is ignored", "E U Fa E", "E | U | Fa | E a@0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c.events), c.ended) << c.what;
}

// Before the engine reports the ends of acts, each act lasts until the next
// rule fires, nested or not.
TEST(RuleActStackTest, WithoutReportedEndsEachActLastsToTheNextFiring) {
  EXPECT_EQ(Play("Fa Fb Fc X", false), "Fa | Fb a@0 | Fc b@0 | X c@0");
}

}  // namespace
}  // namespace kelvor::harness
