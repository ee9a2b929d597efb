"""The rule registry tool on small engine sources: every way a rule call can
be given its procedure and number, and the calls it must refuse."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "rules"))
import rule_registry  # noqa: E402


def registry(files, use=lambda reg, root: reg):
    """The registry of the sources `files` (name: text), or what `use` makes
    of it and of the folder while the sources are still there."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        reg = rule_registry.Registry(root)
        reg.scan()
        return use(reg, root)


def identities(reg):
    return {(p, n): place for (p, n), place in reg.identities.items()}


class ReadsEveryForm(unittest.TestCase):
    def test_literals_constants_and_conditionals(self):
        reg = registry({"fi_en/a.cpp": """
constexpr const char* kBase = "Links";
constexpr const char* kProc = kBase;
constexpr int kFirst = 7;
void F(State& s) {
  if (Rule(s, "Direct", 1, [&] { return s.x == u"a,b"; })) {}
  if (Rule(s, kProc, kFirst + 1, [&] { return Rule(s, kProc, 9, [&] { return true; }); })) {}
  if (Rule(s, kProc, s.y[0] == u'e' ? 18 : 19, [&] { return true; })) {}
}
"""})
        self.assertEqual(reg.errors, [])
        self.assertEqual(set(identities(reg)), {("Direct", 1), ("Links", 8), ("Links", 9),
                                                 ("Links", 18), ("Links", 19)})

    def test_each_function_its_own_local_procedure(self):
        reg = registry({"fi_en/c.cpp": """
void First(State& s) {
  const char* proc = "First";
  if (Rule(s, proc, 1, [&] { return true; })) {}
}
void Second(State& s) {
  const char* proc = "Second";
  if (Rule(s, proc, 1, [&] { return true; })) {}
  if (Rule(s, proc, 2, [&] { return true; })) {}
}
"""})
        self.assertEqual(reg.errors, [])
        self.assertEqual(set(identities(reg)), {("First", 1), ("Second", 1), ("Second", 2)})

    def test_loops_and_tables(self):
        reg = registry({"text/b.cpp": """
struct Fix { int rule; std::u16string_view key; };
constexpr Fix kFixes[] = {
    {11, u"ovat"},
    {12, u"tue"},
};
template <size_t N>
bool PutFixed(State& s, const Fix (&table)[N]) {
  for (const Fix& f : table) {
    if (Rule(s, "Fixed", f.rule, [&] { return s.key == f.key; })) return true;
  }
  return false;
}
void Mark(State& s, std::initializer_list<Fix> fixes) {
  for (const Fix& fix : fixes) Rule(s, "Marks", fix.rule, [&] { return true; });
}
void G(State& s) {
  PutFixed(s, kFixes);
  Mark(s, {{40, u"x"}, {.rule = 41, .key = u"y"}});
  for (int i = 0; i < 3; ++i) Rule(s, "Counted", 5 + i, [&] { return true; });
  for (int advance : {8, 6}) Rule(s, "Listed", advance / 2 + 1, [&] { return true; });
  for (const auto& [number, ending] : {std::pair{8082, u"in"}, std::pair{8083, u"n"}}) {
    Rule(s, "Pairs", number, [&] { return ending[0]; });
  }
}
"""})
        self.assertEqual(reg.errors, [])
        found = identities(reg)
        self.assertEqual(set(found), {
            ("Fixed", 11), ("Fixed", 12), ("Marks", 40), ("Marks", 41), ("Counted", 5),
            ("Counted", 6), ("Counted", 7), ("Listed", 5), ("Listed", 4), ("Pairs", 8082),
            ("Pairs", 8083)})
        # a table-driven rule is known by its table entry
        self.assertEqual(found[("Fixed", 12)], "text/b.cpp:5")

    def test_helpers_pass_the_identity_through(self):
        reg = registry({
            "english/forms/form.h": """
inline constexpr const char* kPlural = "Plurals";
bool FixedForm(State& s, const char* procedure, int number, std::u16string_view from);
""",
            "english/forms/form.cpp": """
bool FixedForm(State& s, const char* procedure, int number, std::u16string_view from) {
  return Rule(s, procedure, number, [&] { return s.w == from; });
}
""",
            "english/forms/plural.cpp": """#include "english/forms/form.h"
void P(State& s) {
  if (FixedForm(s, kPlural, 410, u"have")) return;
  auto rule = [&](int number, auto&& test) { return Rule(s, "Joins", number, test); };
  if (rule(3, [&] { return true; })) {}
  for (int i = 0; i < 2; ++i) rule(20 + i, [&] { return true; });
}
void Q(State& s) { FixedForm(s, "Verbs", 7, u"go"); }
void R(State& s) {
  auto rule = [&](int number, auto&& test) { return Rule(s, "Tail", number, test); };
  rule(1, [&] { return true; });
}
"""})
        self.assertEqual(reg.errors, [])
        found = identities(reg)
        # each lambda named "rule" is called in its own function only
        self.assertEqual(set(found), {("Plurals", 410), ("Verbs", 7), ("Joins", 3), ("Joins", 20),
                                      ("Joins", 21), ("Tail", 1)})
        # known by the call that gives the identity, not by the helper
        self.assertEqual(found[("Plurals", 410)], "english/forms/plural.cpp:3")

    def test_shared_row_types_read_by_a_template_loop_helper(self):
        # the row type and the loop helper live in one header; the tables in
        # the files that use them, each row its own rule
        reg = registry({
            "state/rows.h": """
struct TextRow {
  int rule;
  std::u16string_view looks_for;
};
template <typename Row, std::size_t N, typename Test, typename Act>
const Row* RunRuleRows(State& s, const char* procedure, const Row (&rows)[N], Test&& test,
                       Act&& act) {
  for (const Row& row : rows) {
    if (!Rule(s, procedure, row.rule, [&] { return test(row); })) continue;
    if (act(row)) return &row;
  }
  return nullptr;
}
""",
            "fi_en/a.cpp": """#include "state/rows.h"
constexpr const char* kProc = "Endings";
struct Row { int other; int rule; };
constexpr TextRow kEndings[] = {
    {3, u"ssa"},
    {4, u"lla"},
};
void A(State& s) {
  if (RunRuleRows(s, kProc, kEndings, [&](const TextRow& row) { return row.looks_for == s.w; },
                  [&](const TextRow&) { return true; })) {}
}
""",
            "finnish/b.cpp": """#include "state/rows.h"
void B(State& s) {
  static constexpr TextRow kWords[] = {{.rule = 70, .looks_for = u"ja"}, {71, u"tai"}};
  RunRuleRows(s, "Words", kWords, [&](const TextRow& row) { return row.looks_for == s.w; },
              [&](const TextRow&) {});
}
"""})
        self.assertEqual(reg.errors, [])
        found = identities(reg)
        self.assertEqual(set(found), {("Endings", 3), ("Endings", 4), ("Words", 70), ("Words", 71)})
        # each rule is known by its row, not by the helper or the call
        self.assertEqual(found[("Endings", 4)], "fi_en/a.cpp:6")
        self.assertEqual(reg.shared(), {})


class FindsIdentitiesGivenTwice(unittest.TestCase):
    def test_calls_rows_and_helper_calls_sharing_a_number(self):
        reg = registry({"english/forms/f.cpp": """
struct Pair { int rule; const char16_t* from; };
constexpr Pair kPairs[] = {
    {5, u"a"},
    {5, u"b"},
    {6, u"c"},
};
bool FixedForm(State& s, const char* procedure, int number, std::u16string_view from) {
  return Rule(s, procedure, number, [&] { return s.w == from; });
}
void F(State& s) {
  for (const Pair& p : kPairs) Rule(s, "Rows", p.rule, [&] { return true; });
  if (Rule(s, "Calls", 1, [&] { return true; })) {}
  if (Rule(s, "Calls", 1, [&] { return false; })) {}
  FixedForm(s, "Forms", 3, u"x"); FixedForm(s, "Forms", 3, u"y");
  for (const auto& [n, w] : {std::pair{8, u"p"}, std::pair{8, u"q"}}) Rule(s, "Pairs", n, [&] { return true; });
}
"""})
        self.assertEqual(reg.errors, [])
        shared = reg.shared()
        self.assertEqual(set(shared), {("Rows", 5), ("Calls", 1), ("Forms", 3), ("Pairs", 8)})
        self.assertEqual(shared[("Rows", 5)], ["english/forms/f.cpp:4", "english/forms/f.cpp:5"])
        # two calls on one line are two places
        self.assertEqual(len(shared[("Forms", 3)]), 2)

    def test_one_place_with_several_numbers_and_follow_on_rows_are_no_duplicates(self):
        reg = registry({"finnish/analyser/r.cpp": """
struct Row { int rule; const char16_t* list; int flags; };
constexpr Row kRows[] = {
    {.rule = 7, .list = u"a"},
    {.rule = 7, .list = u"b", .flags = kFollowOn},
    {.rule = 8, .list = u"c"},
};
void F(State& s) {
  bool held = false;
  for (const Row& row : kRows) {
    if ((row.flags & kFollowOn) == 0) held = Rule(s, "Rows", row.rule, [&] { return true; });
  }
  for (int i = 0; i < 3; ++i) Rule(s, "Loop", 10 + i, [&] { return true; });
  if (Rule(s, "Arms", held ? 1 : 2, [&] { return true; })) {}
}
"""})
        self.assertEqual(reg.errors, [])
        self.assertEqual(reg.shared(), {})
        self.assertIn(("Rows", 7), identities(reg))
        self.assertEqual(identities(reg)[("Rows", 7)], "finnish/analyser/r.cpp:4")


class RefusesWhatItCannotRead(unittest.TestCase):
    def test_a_number_from_run_time_state_is_an_error(self):
        reg = registry({"driver/c.cpp": """
void H(State& s) {
  if (Rule(s, "Runtime", s.SourceIndex, [&] { return true; })) {}
}
"""})
        self.assertEqual(len(reg.errors), 1)
        self.assertIn("driver/c.cpp:3", reg.errors[0])


# The written lists of the procedures of these tests: {procedure: {list: (last
# rule, highest number held)}}.
LISTS = {
    "P": {100: (12, 12), 109: (9, 9), 112: (3, 3), 113: (3, 3), 116: (4, 4), 118: (1, 1)},
    "Q": {109: (5, 5)},
}


def number_problems(files, lists=None):
    return registry(files, lambda reg, root: rule_registry.number_problems(
        reg, root, LISTS if lists is None else lists))


class ChecksTheNumberingConventions(unittest.TestCase):
    def test_places_of_a_rule_and_new_rules_with_their_comment_pass(self):
        self.assertEqual(number_problems({"fi_en/a.cpp": """
void F(State& s) {
  if (Rule(s, "P", 1604, [&] { return true; })) {}
  if (Rule(s, "P", 160402, [&] { return true; })) {}
  for (const auto& [n, w] : {std::pair{11801, u"a"}, std::pair{11802, u"b"}}) Rule(s, "P", n, [&] { return true; });
  // Keeps the article the list drops before a name: the name is no noun ("the Beatles").
  if (Rule(s, "P", 90001, [&] { return true; })) {}
  if (Rule(s, "P", 90002, [&] { return true; })) {}  // the same after "ja"
  if (Rule(s, "Q", 905, [&] { return true; })) {}
  if (Rule(s, "Q", 90502, [&] { return true; })) {}
}
"""}), [])

    def test_a_new_rule_without_comment_and_a_stray_number_fail(self):
        problems = number_problems({"fi_en/a.cpp": """
void F(State& s) {
  if (Rule(s, "P", 12, [&] { return true; })) {}

  if (Rule(s, "P", 90001, [&] { return true; })) {}
  if (Rule(s, "P", 160402, [&] { return true; })) {}
  if (Rule(s, "P", 1200, [&] { return true; })) {}
  if (Rule(s, "P", 1300, [&] { return true; })) {}
  if (Rule(s, "P", 130000, [&] { return true; })) {}
}
"""})
        self.assertEqual(len(problems), 3, problems)
        self.assertIn("P#90001 at fi_en/a.cpp:5: a rule numbered from 90001 up carries a comment",
                      problems[0])
        self.assertTrue(problems[1].startswith("P#130000 at fi_en/a.cpp:9: neither"))
        self.assertTrue(problems[2].startswith("P#160402 at fi_en/a.cpp:6: neither"))

    def test_a_new_rule_whose_comment_quotes_no_example_fails(self):
        # The ledger of departures is read from these comments: each names the
        # input it mends, so that the rule can be judged on it.
        problems = number_problems({"fi_en/a.cpp": """
void F(State& s) {
  // Added: the article before a plural name.
  if (Rule(s, "P", 90001, [&] { return true; })) {}
  // Added: \u201cei\u201d alone answers a question.
  if (Rule(s, "P", 90002, [&] { return true; })) {}
  if (Rule(s, "P", 90003, [&] { return true; })) {}  // "Koira" gave "Dog"
}
"""})
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("P#90001 at fi_en/a.cpp:4: the comment of a rule numbered "
                                               "from 90001 up quotes its evidence"), problems[0])

    def test_a_new_rule_numbered_as_a_place_of_a_listed_rule_fails(self):
        # 90920 next to a rule 909 is that rule's place: a comment that makes
        # it a rule of its own hides it from the departures.
        problems = number_problems({"en_fi/a.cpp": """
void F(State& s) {
  if (Rule(s, "P", 909, [&] { return true; })) {}
  // Added: the noun after "there is" is what there is.
  if (Rule(s, "P", 90920, [&] { return true; })) {}
  if (Rule(s, "P", 90921, [&] { return true; })) {}  // rule 909 for a plural
}
"""})
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("P#90920 at en_fi/a.cpp:5: reads as place 20 of rule 909"),
                        problems[0])

    def test_new_rules_go_on_from_100001_once_the_900_hundred_is_used_up(self):
        problems = number_problems({"en_fi/a.cpp": """
void F(State& s) {
  // Added: the suggestion of "let's" is the passive.
  if (Rule(s, "P", 100001, [&] { return true; })) {}
  if (Rule(s, "P", 100002, [&] { return true; })) {}  // the same after "let's not"
  if (Rule(s, "P", 100101, [&] { return true; })) {}
}
"""})
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("P#100101 at en_fi/a.cpp:6: neither"), problems[0])

    def test_places_of_a_rule_below_100_take_the_first_list_band(self):
        # 3002 would read as rule 2 of list 130: place 2 of rule 12 is 1001202.
        problems = number_problems({"fi_en/a.cpp": """
void F(State& s) {
  if (Rule(s, "P", 12, [&] { return true; })) {}
  if (Rule(s, "P", 1001202, [&] { return true; })) {}
  for (int i = 0; i < 2; ++i) Rule(s, "P", 1000301 + i, [&] { return true; });
  if (Rule(s, "P", 1001102, [&] { return true; })) {}
  if (Rule(s, "P", 1001200, [&] { return true; })) {}
  if (Rule(s, "P", 1000002, [&] { return true; })) {}
}
"""})
        self.assertEqual(len(problems), 3, problems)
        for problem, number in zip(problems, (1000002, 1001102, 1001200)):
            self.assertTrue(problem.startswith("P#%d at fi_en/a.cpp:" % number), problem)
            self.assertIn("a place of a rule below 100", problem)

    def test_a_number_beyond_its_list_or_of_an_unlisted_procedure_fails(self):
        lists = {"P": {101: (11, 11), 103: (16, 17)}, "R": {100: (None, 4)}}
        problems = number_problems({"en_fi/a.cpp": """
void F(State& s) {
  if (Rule(s, "P", 111, [&] { return true; })) {}
  if (Rule(s, "P", 112, [&] { return true; })) {}
  if (Rule(s, "P", 100, [&] { return true; })) {}
  if (Rule(s, "P", 317, [&] { return true; })) {}
  if (Rule(s, "P", 318, [&] { return true; })) {}
  if (Rule(s, "P", 405, [&] { return true; })) {}
  if (Rule(s, "R", 4, [&] { return true; })) {}
  if (Rule(s, "R", 5, [&] { return true; })) {}
  if (Rule(s, "S", 1, [&] { return true; })) {}
  if (Rule(s, "S", 103, [&] { return true; })) {}
  if (Rule(s, "S", 10301, [&] { return true; })) {}
  // Added: a reader the lists lack ("koirineen" was left unknown).
  if (Rule(s, "S", 90001, [&] { return true; })) {}
}
""", }, lists)
        self.assertEqual(len(problems), 7, problems)
        self.assertTrue(problems[0].startswith("P#112: list 101 of P ends with rule 11"), problems[0])
        self.assertTrue(problems[1].startswith("P#318: list 103 of P ends with rule 16"), problems[1])
        self.assertTrue(problems[2].startswith("P#405: P has no written list 104"), problems[2])
        self.assertTrue(problems[3].startswith("R#5: list 100 of R ends with rule ?"), problems[3])
        self.assertTrue(problems[4].startswith("S#1: the written lists have no procedure S"), problems[4])
        self.assertTrue(problems[5].startswith("S#103: the written lists have no procedure S"), problems[5])
        self.assertTrue(problems[6].startswith("S#10301 at en_fi/a.cpp:13: the written lists have no "
                                               "procedure S"), problems[6])

    def test_the_table_of_written_lists(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "lists.tsv"
            path.write_text("# procedure, list, last rule, highest number held\n"
                            "P\t101\t11\nP\t103\t16\t17\nR\t100\t?\t4\n\n", encoding="utf-8")
            self.assertEqual(rule_registry.read_rule_lists(path),
                             {"P": {101: (11, 11), 103: (16, 17)}, "R": {100: (None, 4)}})
            path.write_text("P\t101\n", encoding="utf-8")
            with self.assertRaises(ValueError):
                rule_registry.read_rule_lists(path)
        # the table beside the registry reads, and holds the lists of a
        # procedure the engine numbers from them
        lists = rule_registry.read_rule_lists()
        self.assertEqual(lists["RuleLink4"][101][0], 24)
        self.assertEqual(lists["InflectPrepositionalPhrase"][103][0], 16)


if __name__ == "__main__":
    unittest.main()


class ChecksTheEvidenceTable(unittest.TestCase):
    SOURCE = """
void F(State& s) {
  if (Rule(s, "P", 101, [&] { return true; })) {}
  if (Rule(s, "P", 90001, [&] { return true; })) {}  // "Koira" gave "Dog"
  if (Rule(s, "P", 90002, [&] { return true; })) {}  // "Kissa" gave "Cat"
}
"""

    def problems(self, table):
        def use(reg, root):
            (root / "tools" / "rules").mkdir(parents=True)
            (root / rule_registry.EVIDENCE).write_text(table, encoding="utf-8")
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                code = rule_registry.check_evidence(root)
            return code, err.getvalue().splitlines()
        return registry({"fi_en/a.cpp": self.SOURCE}, use)

    def test_every_departure_needs_a_row_and_every_row_a_departure(self):
        code, problems = self.problems(
            "# head\n"
            "P#90001\tmend\tfi\tKoira.\tDog.\tThe dog.\n"
            "P#101\tmend\tfi\tKissa.\tCat.\tThe cat.\n"
            "P#90009\tmend\ttest\tSuite.Name\n"
            "convention:code-boundary-search\tconvention\ttest\tCodes.Boundaries\n"
            "P#90001\tmend\n")
        self.assertEqual(code, 1)
        self.assertEqual(problems, [
            "tools/rules/departure-evidence.tsv:6: not a row: P#90001\tmend",
            "no evidence row: P#90002 (fi_en/a.cpp:5)",
            "evidence row for P#101, which is no departure the registry holds",
            "evidence row for P#90009, which is no departure the registry holds",
        ])

    def test_a_complete_table_passes(self):
        code, problems = self.problems(
            "P#90001\tmend\tfi\tKoira.\tDog.\tThe dog.\n"
            "P#90002\tconvention\ttest\tSuite.Name\n")
        self.assertEqual((code, problems), (0, []))
