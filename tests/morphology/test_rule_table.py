"""The generated noun override rule table and the rules it comes from."""

import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "morphology"))

import override_rules  # noqa: E402
import paradigm_sim  # noqa: E402

TABLE = os.path.join(ROOT, "wordforms", "finnish", "noun_override_table.h")


class RuleTable(unittest.TestCase):
    def setUp(self):
        with open(TABLE, encoding="utf-8") as f:
            self.text = f.read()
        self.rules, self.cuts = paradigm_sim.load_rule_table(TABLE)

    def test_every_row_is_read_back(self):
        # the model measures exactly the rules the program holds
        rows = re.findall(r"\{\d+,\s*k", self.text)
        self.assertEqual(len(self.rules), len(rows))

    def test_rows_are_source_rules_in_their_order_with_a_subset_of_their_endings(self):
        source = iter(override_rules.NOUN_RULES)
        for num, test, action, _, _ in self.rules:
            for src in source:
                if src[0] == num and src[1] == test:
                    break
            else:
                self.fail("rule %d is not in override_rules.py, or out of order" % num)
            if isinstance(action, dict):
                for k, e in action.items():
                    self.assertEqual(src[2].get(k), e, "rule %d slot %d" % (num, k))

    def test_every_stored_ending_has_the_cut_it_was_written_for(self):
        for i, (num, _, action, _, _) in enumerate(self.rules):
            if isinstance(action, dict) or action[0] == "harmony":
                self.assertIn(i, self.cuts, "rule %d" % num)


if __name__ == "__main__":
    unittest.main()
