"""Tests of tools/rules/renumber_rules.py on a small checkout."""
import contextlib
import io
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "rules"))
import renumber_rules  # noqa: E402

SOURCE = """void F(State& s) {
  if (auto act425 = Rule(s, "P", 425, [&] { return true; })) {}
  if (Rule(s, "P", 426,
           [&] { return true; })) {}
  if (auto act4 = Rule(s, "P", 4, [&] { return s.slot(-2) == u"425"; })) {}
}
struct Row { int rule; const char16_t* text; };
constexpr Row kRows[] = {{401, u"a"}, {461, u"b"}};
void G(State& s) {
  for (const Row& row : kRows) Rule(s, "P", row.rule, [&] { return true; });
}
"""
TABLE = """# procedure\told\tnew
@tests/p_test.cpp\tP
P\t425\t40201\tbranch 1 of rule 402
P\t426\t40202\tbranch 2 of rule 402
P\t461\t40102\trow 2 of rule 401
"""
CASES = "fi\tTalo.\tP#425>\twrote slot1\nfi\tKoti.\tP#4250>\tkept\nfi\tOn.\tQ#425>\tkept\n"
BARE = "const LinkRuleCase kCases[] = {{{}, 425}, {{}, -461}, {{}, 4250}, {{}, 4}};\n"


class AppliesTheTable(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        for rel, text in {"fi_en/p.cpp": SOURCE, "tests/effects.tsv": CASES, "tests/p_test.cpp": BARE}.items():
            (self.root / rel).parent.mkdir(parents=True, exist_ok=True)
            (self.root / rel).write_text(text, encoding="utf-8")
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)
        subprocess.run(["git", "add", "."], cwd=self.root, check=True)
        self.table = self.root / "renumbering.tsv"
        self.table.write_text(TABLE, encoding="utf-8")
        self.saved = renumber_rules.TABLE
        renumber_rules.TABLE = self.table

    def tearDown(self):
        renumber_rules.TABLE = self.saved
        self.tmp.cleanup()

    def read(self, rel):
        return (self.root / rel).read_text(encoding="utf-8")

    def test_rewrites_the_places_the_written_identities_and_the_case_numbers_once(self):
        self.assertEqual(renumber_rules.main(["renumber_rules.py", str(self.root)]), 0)
        source = self.read("fi_en/p.cpp")
        self.assertIn('if (auto act40201 = Rule(s, "P", 40201,', source)
        self.assertIn('if (Rule(s, "P", 40202,', source)
        self.assertIn('{{401, u"a"}, {40102, u"b"}}', source)
        # another rule's number and a literal holding the digits stay
        self.assertIn('Rule(s, "P", 4, [&] { return s.slot(-2) == u"425"; })', source)
        self.assertEqual(self.read("tests/effects.tsv"),
                         "fi\tTalo.\tP#40201>\twrote slot1\nfi\tKoti.\tP#4250>\tkept\nfi\tOn.\tQ#425>\tkept\n")
        self.assertEqual(self.read("tests/p_test.cpp"),
                         "const LinkRuleCase kCases[] = {{{}, 40201}, {{}, -40102}, {{}, 4250}, {{}, 4}};\n")
        before = {rel: self.read(rel) for rel in ("fi_en/p.cpp", "tests/effects.tsv", "tests/p_test.cpp")}
        self.assertEqual(renumber_rules.main(["renumber_rules.py", str(self.root)]), 0)
        self.assertEqual({rel: self.read(rel) for rel in before}, before)

    def test_help_and_unknown_options_change_nothing(self):
        before = {rel: self.read(rel) for rel in ("fi_en/p.cpp", "tests/effects.tsv", "tests/p_test.cpp")}
        for args, status in ((["--help"], 0), (["-h", str(self.root)], 0), (["--force", str(self.root)], 2),
                             ([str(self.root), "--dryrun"], 2), (["--map"], 2), ([str(self.root / "none")], 2)):
            out, err = io.StringIO(), io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                self.assertEqual(renumber_rules.main(["renumber_rules.py", *args]), status, args)
            self.assertIn("Usage: renumber_rules.py [--dry-run] SOURCE_ROOT", (out if status == 0 else err).getvalue())
            self.assertNotIn("Traceback", err.getvalue())
        self.assertEqual({rel: self.read(rel) for rel in before}, before)

    def test_a_new_number_given_already_changes_nothing(self):
        self.table.write_text(TABLE + "P\t4\t401\tclashes with a row\n", encoding="utf-8")
        self.assertEqual(renumber_rules.main(["renumber_rules.py", str(self.root)]), 1)
        self.assertEqual(self.read("fi_en/p.cpp"), SOURCE)

    def test_a_chain_of_numbers_is_refused(self):
        self.table.write_text(TABLE + "P\t40201\t40299\tmoved again\n", encoding="utf-8")
        with self.assertRaises(ValueError):
            renumber_rules.read_table(self.table)


CHAIN_SOURCE = """void H(State& s) {
  if (auto act1 = Rule(s, "P", 1, [&] { return s.slot(0) == u"a"; })) { act1.Cancel(); }
  if (auto act2 = Rule(s, "P", 2, [&] { return s.slot(0) == u"b"; })) {}
  if (auto act3 = Rule(s, "P", 3,
                       [&] { return s.slot(0) == u"c"; })) { act3.Cancel(); }
}
struct Row { int rule; const char16_t* text; };
constexpr Row kRows[] = {{11, u"x"}, {12, u"y"}};
void G(State& s) {
  for (const Row& row : kRows) Rule(s, "P", row.rule, [&] { return true; });
}
"""
CHAIN_CASES = "fi\tA.\tP#1>\nfi\tB.\tP#2>\nfi\tC.\tP#3>\n"
CHAIN_BARE = "const LinkRuleCase kCases[] = {{{}, 1}, {{}, -2}, {{}, 3}};\n"


class AppliesChainsByFingerprint(unittest.TestCase):
    """Lines that give a number another line takes away: each names its rule
    by fingerprint, all apply at once, and a second run changes nothing."""

    FILES = ("fi_en/h.cpp", "tests/effects.tsv", "tests/h_test.cpp")

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        for rel, text in zip(self.FILES, (CHAIN_SOURCE, CHAIN_CASES, CHAIN_BARE)):
            (self.root / rel).parent.mkdir(parents=True, exist_ok=True)
            (self.root / rel).write_text(text, encoding="utf-8")
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)
        subprocess.run(["git", "add", "."], cwd=self.root, check=True)
        self.table = self.root / "renumbering.tsv"
        self.saved = renumber_rules.TABLE
        renumber_rules.TABLE = self.table
        self.prints = self.fingerprints("P#1", "P#2", "P#3", "P#11", "P#12")

    def tearDown(self):
        renumber_rules.TABLE = self.saved
        self.tmp.cleanup()

    def fingerprints(self, *names):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.assertEqual(renumber_rules.main(["renumber_rules.py", "--fingerprint", str(self.root), *names]), 0)
        return dict(line.split("\t") for line in out.getvalue().split("\n") if line)

    def write_table(self, *rows):
        lines = ["@tests/h_test.cpp\tP"] + ["\t".join(row) for row in rows]
        self.table.write_text("\n".join(lines) + "\n", encoding="utf-8")

    def run_tool(self):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            status = renumber_rules.main(["renumber_rules.py", str(self.root)])
        return status, err.getvalue()

    def texts(self):
        return {rel: (self.root / rel).read_text(encoding="utf-8") for rel in self.FILES}

    def test_a_chain_moves_each_rule_once_and_a_second_run_changes_nothing(self):
        # 3 -> 2 while 2 -> 1 while 1 -> 101; the head of the chain needs no fingerprint
        self.write_table(("P", "3", "2", "third"),
                         ("P", "2", "1", "second", self.prints["P#2"]),
                         ("P", "1", "101", "first", self.prints["P#1"]))
        self.assertEqual(self.run_tool()[0], 0)
        after = self.texts()
        source = after["fi_en/h.cpp"]
        self.assertIn('if (auto act101 = Rule(s, "P", 101, [&] { return s.slot(0) == u"a"; })) { act101.Cancel(); }',
                      source)
        self.assertIn('if (auto act1 = Rule(s, "P", 1, [&] { return s.slot(0) == u"b"; })) {}', source)
        self.assertIn('if (auto act2 = Rule(s, "P", 2,', source)
        self.assertIn("{ act2.Cancel(); }", source)
        self.assertEqual(after["tests/effects.tsv"], "fi\tA.\tP#101>\nfi\tB.\tP#1>\nfi\tC.\tP#2>\n")
        self.assertEqual(after["tests/h_test.cpp"], "const LinkRuleCase kCases[] = {{{}, 101}, {{}, -1}, {{}, 2}};\n")
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.texts(), after)

    def test_a_swap_exchanges_two_rules_and_a_second_run_changes_nothing(self):
        # two rules, and two rows written on one line
        self.write_table(("P", "1", "2", "was first", self.prints["P#1"]),
                         ("P", "2", "1", "was second", self.prints["P#2"]),
                         ("P", "11", "12", "was row 1", self.prints["P#11"]),
                         ("P", "12", "11", "was row 2", self.prints["P#12"]))
        self.assertEqual(self.run_tool()[0], 0)
        after = self.texts()
        self.assertIn('constexpr Row kRows[] = {{12, u"x"}, {11, u"y"}};', after["fi_en/h.cpp"])
        self.assertIn('if (auto act2 = Rule(s, "P", 2, [&] { return s.slot(0) == u"a"; })) { act2.Cancel(); }',
                      after["fi_en/h.cpp"])
        self.assertIn('if (auto act1 = Rule(s, "P", 1, [&] { return s.slot(0) == u"b"; })) {}',
                      after["fi_en/h.cpp"])
        self.assertEqual(after["tests/effects.tsv"], "fi\tA.\tP#2>\nfi\tB.\tP#1>\nfi\tC.\tP#3>\n")
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.texts(), after)

    def test_a_fingerprint_that_matches_no_rule_is_reported(self):
        before = self.texts()
        # the rule at P#2 is not the one the line means: nothing changes
        self.write_table(("P", "2", "1", "second", "fi_en/h.cpp@000000000000"),
                         ("P", "1", "101", "first", self.prints["P#1"]))
        status, err = self.run_tool()
        self.assertEqual(status, 1)
        self.assertIn("P#2 (table line 2): the fingerprint fi_en/h.cpp@000000000000 matches no rule", err)
        self.assertEqual(self.texts(), before)
        # a line whose rule has gone is reported and skipped; the others apply
        self.write_table(("P", "7", "3", "gone", "fi_en/h.cpp@000000000000"),
                         ("P", "3", "303", "third", self.prints["P#3"]))
        status, err = self.run_tool()
        self.assertEqual(status, 0)
        self.assertIn("P#7 (table line 2): the fingerprint fi_en/h.cpp@000000000000 matches no rule", err)
        self.assertIn('Rule(s, "P", 303,', self.read_source())

    def test_a_chain_whose_moved_on_rule_has_no_fingerprint_is_refused(self):
        self.write_table(("P", "2", "1", "second", self.prints["P#2"]), ("P", "1", "101", "first"))
        with self.assertRaises(ValueError):
            renumber_rules.read_table(self.table)

    def read_source(self):
        return (self.root / "fi_en/h.cpp").read_text(encoding="utf-8")


if __name__ == "__main__":
    unittest.main()
