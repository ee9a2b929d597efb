"""The plant drawer on a small source: the lines it takes as a rule's own
end where the next rule starts, whatever form that rule is written in, so a
fault meant for one rule never lands on the next one's line."""
import importlib.machinery
import importlib.util
import pathlib
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "draw-plants"
_loader = importlib.machinery.SourceFileLoader("draw_plants", str(TOOL))
_spec = importlib.util.spec_from_loader("draw_plants", _loader)
dp = importlib.util.module_from_spec(_spec)
_loader.exec_module(dp)

SOURCE = """void Joins(Tokeniser& t) {
  if (auto act11 = JoinOnListed(t, kProc, 11, u" nostaa nosti ")) p.Position = n;
  if (auto act12 = JoinOn(t, kProc, 12, u"ollut", [&] { return n > 2; })) {
    t.Set(n, u"ei ollut");
  }
  FixedForm(s, kProc, 13, u"was", u"were");
  if (auto act14 = Rule(s, kProc, 14, [&] { return Cur(s) == u"on"; }))
    SetCur(s, u"to");
  static const TextRow kRows[] = {
      {15, u"talo", u"house"},
      {16, u"koira", u"dog"},
  };
}
"""
# Where the registry places each rule of SOURCE.
PLACES = {("Tokenise", 11): "x.cpp:2", ("Tokenise", 12): "x.cpp:3", ("Tokenise", 13): "x.cpp:6",
          ("Tokenise", 14): "x.cpp:7", ("Tokenise", 15): "x.cpp:10",
          ("Tokenise", 16): "x.cpp:11"}


class RuleLinesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.tmp.name)
        (root / "x.cpp").write_text(SOURCE, encoding="utf-8")
        self.old_root, dp.ROOT = dp.ROOT, root
        self.starts = dp.rule_starts(PLACES)["x.cpp"]

    def tearDown(self):
        dp.ROOT = self.old_root
        self.tmp.cleanup()

    def test_each_rule_form_ends_where_the_next_rule_starts(self):
        cases = [  # rule, the lines that are its own
            (11, [2]),         # a join rule on one line, before another join rule
            (12, [3, 4, 5]),   # a join rule with a block, before a numbered helper
            (13, [6]),         # a numbered helper, before a Rule call
            (14, [7, 8, 9]),   # a Rule call, up to the first row of a table
            (15, [10]),        # a table row, before the next row
            (16, [11, 12, 13]),  # the last row, up to the blank line
        ]
        for number, own in cases:
            with self.subTest(rule=number):
                _, lines = dp.rule_lines(PLACES[("Tokenise", number)], self.starts)
                self.assertEqual([n for n, _ in lines], own)

    def test_without_the_registry_the_join_forms_still_end_a_rule(self):
        _, lines = dp.rule_lines(PLACES[("Tokenise", 11)])
        self.assertEqual([n for n, _ in lines], [2])


if __name__ == "__main__":
    unittest.main()
