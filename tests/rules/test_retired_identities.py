"""Tests of tools/rules/retired_identities.py on a small history."""
import contextlib
import io
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "rules"))
import renumber_rules  # noqa: E402
import retired_identities  # noqa: E402
import rule_registry  # noqa: E402


def source(*numbers, proc="P"):
    rules = "".join('  // Added: rule %d ("a" gave "b").\n  if (Rule(s, "%s", %d, [&] { return true; })) {}\n'
                    % (n, proc, n) for n in numbers)
    return "void F(State& s) {\n%s}\n" % rules


class KeepsTheRetiredIdentities(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        (self.root / "tools" / "rules").mkdir(parents=True)
        self.git("init", "-q", "-b", "main")
        # main: 90001 and 90002; then 90002 goes
        self.commit(source(90001, 90002), "two rules")
        self.commit(source(90001), "90002 goes")
        self.retiring = self.git("rev-parse", "--short=8", "HEAD").strip()
        # a branch gives 90003, then takes 90004 instead before it is merged:
        # main never had 90003
        self.git("checkout", "-q", "-b", "side")
        self.commit(source(90001, 90003), "a rule at 90003")
        self.commit(source(90001, 90004), "it takes 90004")
        self.git("checkout", "-q", "main")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "merge", "-q", "--no-ff", "-m", "merge", "side")

    def tearDown(self):
        self.tmp.cleanup()

    def git(self, *args):
        return subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t"] + list(args),
                              cwd=self.root, check=True, capture_output=True, text=True).stdout

    def commit(self, text, message, name="p.cpp"):
        path = self.root / "fi_en" / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text, encoding="utf-8")
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def write(self):
        with contextlib.redirect_stderr(io.StringIO()), contextlib.redirect_stdout(io.StringIO()) as out:
            self.assertEqual(retired_identities.main(["retired_identities.py", "--write", str(self.root)]), 0)
        return out.getvalue()

    def check(self):
        with contextlib.redirect_stderr(io.StringIO()) as err:
            status = retired_identities.main(["retired_identities.py", "--check", str(self.root)])
        return status, err.getvalue()

    def rows(self):
        return retired_identities.read_list(self.root)[0]

    def test_a_number_main_gave_up_is_retired_and_one_a_branch_gave_up_is_not(self):
        self.write()
        rows = self.rows()
        self.assertEqual(sorted(rows), ["P#90002"])
        self.assertEqual(rows["P#90002"][0], self.retiring)
        self.assertIn('rule 90002 ("a" gave "b")', rows["P#90002"][1])
        self.assertEqual(self.check(), (0, ""))

    def test_a_rule_merged_later_at_a_retired_number_fails_the_check(self):
        self.write()
        self.commit(source(90001, 90004, 90002), "a new rule takes 90002")
        self.assertIn("P#90002", self.write())
        status, err = self.check()
        self.assertEqual(status, 1)
        self.assertIn("P#90002 is retired (commit %s" % self.retiring, err)
        # the build's registry, as the suite reads it
        tsv = self.root / "registry.tsv"
        tsv.write_text("P\t90001\tfi_en/p.cpp:3\nP\t90002\tfi_en/p.cpp:7\n", encoding="utf-8")
        with contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(retired_identities.check(self.root, tsv), 1)
        tsv.write_text("P\t90001\tfi_en/p.cpp:3\nP\t90005\tfi_en/p.cpp:7\n", encoding="utf-8")
        self.assertEqual(retired_identities.check(self.root, tsv), 0)

    def test_a_second_run_reads_only_the_new_commits_and_keeps_the_lines_written_by_hand(self):
        self.write()
        listed = self.root / retired_identities.LIST
        listed.write_text(listed.read_text(encoding="utf-8") + "P#90010\tabc12345\treplaced by hand\n",
                          encoding="utf-8")
        self.commit(source(90004), "90001 goes")
        self.assertEqual(len(retired_identities.candidates(self.root, ["HEAD"] + [
            "^" + sha for sha in retired_identities.read_list(self.root)[1]])), 1)
        self.write()
        self.assertEqual(sorted(self.rows()), ["P#90001", "P#90002", "P#90010"])
        self.assertEqual(retired_identities.read_list(self.root)[1],
                         [self.git("rev-parse", "HEAD").strip()])

    def test_a_rule_gone_without_a_line_holding_its_number_is_retired_too(self):
        self.write()
        tip = self.git("rev-parse", "HEAD").strip()
        self.commit(source(90001, 90004, proc="Q"), "the procedure is renamed")
        self.write()
        rows = self.rows()
        self.assertEqual(sorted(rows), ["P#90001", "P#90002", "P#90004"])
        self.assertEqual(rows["P#90004"][0], "%s..%s" % (tip[:8], self.git("rev-parse", "HEAD")[:8]))

    def test_a_number_two_rules_came_to_share_names_another_rule_once_main_s_rule_moves(self):
        # a branch gives 90001 to a rule of its own; merged, two rules share
        # it, and then main's rule moves (the identity names the other now)
        # or the branch's does (it keeps its rule)
        mains_moves = ("p.cpp", source(90005, 90004).replace("rule 90005", "rule 90001"))
        branch_moves = ("q.cpp", source(90006).replace("rule 90006", "the other rule"))
        for (name, text), retired in ((mains_moves, ["P#90001", "P#90002"]), (branch_moves, ["P#90002"])):
            with self.subTest(moved=name):
                self.git("checkout", "-q", "-B", "other", "main")
                self.commit(source(90001).replace("rule 90001", "the other rule"), "also 90001", "q.cpp")
                self.git("checkout", "-q", "-B", "joined", "main")
                self.git("merge", "-q", "--no-ff", "-m", "merge", "other")
                self.commit(text, "one of the two moves", name)
                (self.root / retired_identities.LIST).unlink(missing_ok=True)
                self.write()
                self.assertEqual(sorted(self.rows()), retired)

    def test_the_scan_reads_a_commit_that_drops_a_rule_its_file_still_numbers_or_moves_a_number(self):
        # main holds P#90001 and P#90004 in p.cpp; each commit retires P#90004:
        # dropped while the file keeps a line holding 90004 (Q's rule, edited
        # in the same commit), or moved to another file under another procedure
        keeps_the_number = {"p.cpp": source(90001) + source(90004, proc="Q").replace("true", "false")}
        moves_the_number = {"p.cpp": source(90001), "q.cpp": source(90004, proc="Q")}
        for first, then in (({"p.cpp": source(90001, 90004) + source(90004, proc="Q")}, keeps_the_number),
                            ({}, moves_the_number)):
            with self.subTest(files=sorted(then)):
                self.git("checkout", "-q", "-B", "scanned", "main")
                if first:
                    self.commit(first["p.cpp"], "a rule of Q at 90004 beside P's")
                for name, text in then.items():
                    (self.root / "fi_en" / name).write_text(text, encoding="utf-8")
                self.git("add", "-A")
                self.git("commit", "-q", "-m", "P#90004 goes")
                retiring = self.git("rev-parse", "HEAD").strip()
                self.assertIn(retiring, [sha for sha, _ in retired_identities.candidates(self.root, ["HEAD"])])
                (self.root / retired_identities.LIST).unlink(missing_ok=True)
                self.write()
                rows = self.rows()
                self.assertEqual(sorted(rows), ["P#90002", "P#90004"])
                self.assertEqual(rows["P#90004"][0], retiring[:8])

    def test_the_ledger_of_departures_names_a_rule_with_two_meanings(self):
        self.write()
        self.assertEqual(self.departures(), (0, ""))
        self.commit(source(90001, 90004, 90002), "a new rule takes 90002")
        status, err = self.departures()
        self.assertEqual(status, 1)
        self.assertIn("two meanings: P#90002 was retired in %s" % self.retiring, err)

    def departures(self):
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as err:
            status = rule_registry.departures(self.root)
        return status, "".join(l + "\n" for l in err.getvalue().split("\n") if l.startswith("two"))

    def test_the_renumbering_tool_gives_no_retired_number(self):
        self.write()
        table = self.root / "renumbering.tsv"
        table.write_text("P\t90004\t90002\ta rule of its own\n", encoding="utf-8")
        saved = renumber_rules.TABLE
        renumber_rules.TABLE = table
        try:
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(renumber_rules.main(["renumber_rules.py", str(self.root)]), 1)
        finally:
            renumber_rules.TABLE = saved
        self.assertIn("P#90002: the new number is retired", err.getvalue())
        self.assertIn("90004", (self.root / "fi_en" / "p.cpp").read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
