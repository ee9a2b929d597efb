// The stays-out check of a rule over a table of lines: each line gives the
// same output with the rules switched off as with them on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "state/rule_switches.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor::rules_switched_off {

// Types every line with the rules on and then off, adds a failure for each
// line whose output differs, and gives how many did.
inline int LinesChanged(typed_marks::NewsTranslator& translate, const std::vector<std::u16string>& lines,
                        const std::vector<std::string>& rules) {
  std::vector<std::u16string> with_rule;
  for (const std::u16string& line : lines) with_rule.push_back(translate(line));
  EXPECT_EQ(SwitchOffRules(rules), "");
  int changed = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::u16string without = translate(lines[k]);
    if (without == with_rule[k]) continue;
    ++changed;
    ADD_FAILURE() << ToUtf8(lines[k]) << "\n  with the rule:    " << ToUtf8(with_rule[k])
                  << "\n  without the rule: " << ToUtf8(without);
  }
  ClearRuleSwitches();
  return changed;
}

}  // namespace kelvor::rules_switched_off
