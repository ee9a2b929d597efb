"""Tests of tools/rules/renumber_rules.py on a small checkout."""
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

    def test_a_new_number_given_already_changes_nothing(self):
        self.table.write_text(TABLE + "P\t4\t401\tclashes with a row\n", encoding="utf-8")
        self.assertEqual(renumber_rules.main(["renumber_rules.py", str(self.root)]), 1)
        self.assertEqual(self.read("fi_en/p.cpp"), SOURCE)

    def test_a_chain_of_numbers_is_refused(self):
        self.table.write_text(TABLE + "P\t40201\t40299\tmoved again\n", encoding="utf-8")
        with self.assertRaises(ValueError):
            renumber_rules.read_table(self.table)


if __name__ == "__main__":
    unittest.main()
