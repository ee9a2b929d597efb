"""The literal check on small rule sources and small dictionary files: which
literals it collects from a rule's test, and which it finds the data cannot
give."""
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "rules"))

import check_literals as cl  # noqa: E402

SOURCES = {
    "fi_en/link/rules.cpp": """
void Link(State& s) {
  if (Rule(s, kProc, 1, [&] { return s.Headword == u"talo"; })) SetCur(s, u"home");
  if (Rule(s, kProc, 2, [&] { return s.Headword == u"välinen" && Cur(s) == u"between"; }))
    SetCur(s, u"among");
  if (Rule(s, kProc, 3, [&] {
        return Cur(s) == u"houses" || u"walked" == s.slot(-2);
      }))
    return;
  if (Rule(s, kProc, 4, [&] { return In(u" among nowhere 2 ", Cur(s)); })) return;
  if (Rule(s, kProc, 5, [&] { return Lower(s.slot(-2)) == u"is \\"so\\""; })) return;
  if (Rule(s, kProc, 6, [&] { return s.PreviousHeadword != u"koira"; })) return;
  if (Rule(s, kProc, 10, [&] { return In(u" held wolves older flown ", Cur(s)); })) return;
  if (Rule(s, kProc, 11, [&] { return Cur(s) == u"koira" || s.TypedWord + u"da" == s.Headword; }))
    return;
}
""",
    "en_fi/stage/rules.cpp": """
void Stage(State& s) {
  if (Rule(s, kProc, 7, [&] { return s.Headword == u"i am" && Cur(s) == u"olen"; })) return;
  if (Rule(s, kProc, 8, [&] { return Cur(s) == u"talossa"; })) return;
  if (Rule(s, kProc, 9, [&] { return Cur(s) == u"xyzzy"; })) return;
}
""",
    # Rules that build a slot from pieces, and rules that test what they build.
    "fi_en/build/rules.cpp": """
constexpr Row kRows[] = {{.rule = 1, .pending = u"I"}};
void Build(State& s) {
  if (Rule(s, kProc, 1, [&] { return Cur(s) == u"walk"; })) SetCur(s, u"is " + Cur(s));
  if (Rule(s, kProc, 2, [&] { return Cur(s) == u"week"; })) SetCur(s, Cur(s) + u" ago");
  if (Rule(s, kProc, 3, [&] { return true; })) FoldIntoPrevious(s, s.slot(-2) + u" of the " + Cur(s));
  if (Rule(s, kProc, 4, [&] { return true; })) FoldIntoPrevious(s, s.slot(-2) + u" " + Cur(s));
  if (Rule(s, kProc, 5, [&] { return Cur(s) == u"is walking" || Cur(s) == u"i walked" ||
                                     Cur(s) == u"house ago" || Cur(s) == u"house of the wolves"; })) return;
  if (Rule(s, kProc, 6, [&] { return Cur(s) == u"house walk" || Cur(s) == u"ago house" ||
                                     Cur(s) == u"house of the" || Cur(s) == u"is is nowhere"; })) return;
}
""",
}
REGISTRY = [("Link", n, "fi_en/link/rules.cpp", line) for n, line in
            ((1, 3), (2, 4), (3, 6), (4, 10), (5, 11), (6, 12), (10, 13), (11, 14))] + \
           [("Stage", n, "en_fi/stage/rules.cpp", line) for n, line in ((7, 3), (8, 4), (9, 5))] + \
           [("Build", n, "fi_en/build/rules.cpp", line) for n, line in ((5, 8), (6, 10))]


def write_index(path, keys):
    lines = ["header"] + [k + ";1:1" for k in keys]
    path.write_bytes("\r\n".join(lines).encode("cp1252") + b"\r\n")


def write_words(path, words):
    path.write_bytes("\r\n".join(["header"] + words).encode("cp1252") + b"\r\n")


class CheckLiteralsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.tmp.name)
        cls.root = root / "src"
        for name, text in SOURCES.items():
            (cls.root / name).parent.mkdir(parents=True, exist_ok=True)
            (cls.root / name).write_text(text, encoding="utf-8")
        # The English irregular forms the word-form builders make.
        (cls.root / "data/resource").mkdir(parents=True)
        (cls.root / "data/resource/irregular-verbs.txt").write_text(
            "# records\n*hold#held,held%\n*fly#flew,flown%\n", encoding="utf-8")
        (cls.root / "data/word-forms").mkdir(parents=True)
        (cls.root / "data/word-forms/noun-plurals.txt").write_text(
            "# plurals\nwolf wolves\n", encoding="utf-8")
        cls.registry = root / "registry.tsv"
        cls.registry.write_text("".join(f"{p}\t{n}\t{f}:{ln}\n" for p, n, f, ln in REGISTRY),
                                encoding="utf-8")
        data = root / "data"
        data.mkdir()
        write_index(data / "Finnish.db", ["koira", "talo"])
        write_index(data / "English.db", ["house", "i am"])
        write_words(data / "English.wds", ["house", "walk", "between", "hold", "wolf", "old"])
        write_words(data / "finnish.wds", ["olen", "talo"])
        cls.data = cl.Data(str(data))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_literals_of_a_test(self):
        cases = [
            ('Rule(s, p, 1, [&] { return s.Headword == u"talo"; })', [("headword", "talo")]),
            ('Rule(s, p, 1, [&] { return u"walked" == s.slot(-2); })', [("slot", "walked")]),
            ('Rule(s, p, 1, [&] { return In(u" a b ", Cur(s)); })', [("slot", "a"), ("slot", "b")]),
            ('Rule(s, p, 1, [&] { return s.token(0) == u"talo"; })', []),  # a source token
        ]
        for test, expected in cases:
            with self.subTest(test=test):
                self.assertEqual(cl.literals_of(test), expected)

    def test_rule_test_spans_lines_and_strings(self):
        source = SOURCES["fi_en/link/rules.cpp"]
        self.assertIn('u"walked" == s.slot(-2)', cl.rule_test(source, 6))
        self.assertTrue(cl.rule_test(source, 11).endswith('u"is \\"so\\""; })'))

    def test_unreachable_literals_by_rule(self):
        out = io.StringIO()
        checked, unreachable = cl.check(self.root, str(self.registry), self.data, out=out)
        lines = out.getvalue().splitlines()
        self.assertEqual(lines[:-7], [
            # Two slots joined by a bare blank, or pieces in the wrong place.
            'Build#6 fi_en/build/rules.cpp:10 slot "ago house" (words of two slots that only a blank joins)',
            'Build#6 fi_en/build/rules.cpp:10 slot "house of the" (a phrase no translation gives)',
            'Build#6 fi_en/build/rules.cpp:10 slot "house walk" (words of two slots that only a blank joins)',
            'Build#6 fi_en/build/rules.cpp:10 slot "is is nowhere" (a phrase no translation gives)',
            'Link#2 fi_en/link/rules.cpp:4 headword "välinen" (no such headword)',
            'Link#4 fi_en/link/rules.cpp:10 slot "nowhere" (a word no translation gives)',
            # No translation, and no rule writes it.
            'Link#5 fi_en/link/rules.cpp:11 slot "is "so"" (a phrase no translation gives)',
            # "fly" is no translation.
            'Link#10 fi_en/link/rules.cpp:13 slot "flown" (a word no translation gives)',
            # A Finnish headword in an English slot: the rule expects the word
            # left untranslated, which it never is; a headword literal that
            # is only the ending joined to the word.
            'Link#11 fi_en/link/rules.cpp:14 headword "da" (an ending the rule joins to the word)',
            'Link#11 fi_en/link/rules.cpp:14 slot "koira" '
            '(a source word left untranslated, which the data translates)',
            'Stage#9 en_fi/stage/rules.cpp:5 slot "xyzzy" (a word no translation gives)',
        ])
        self.assertEqual([x.split(None, 1) for x in lines[-7:-1]], [
            ["3", "a phrase no translation gives"], ["3", "a word no translation gives"],
            ["2", "words of two slots that only a blank joins"],
            ["1", "a source word left untranslated, which the data translates"],
            ["1", "an ending the rule joins to the word"], ["1", "no such headword"]])
        # Reachable: headwords talo, koira, i am; slot texts "between" and
        # "olen" (translations), "houses", "walked" (inflected translations),
        # "talossa" (a Finnish ending on a translation), "among" (a rule writes
        # it, while "nowhere" of the same list stays unreachable), "2" (a
        # number is copied from the source), "held" and
        # "wolves" (irregular forms of translations), "older" (a comparative);
        # slots built from pieces the sources join to a slot's text: "is
        # walking" (a prefix), "i walked" (a pending word), "house ago" (a
        # suffix), "house of the wolves" (a joint between two slots).
        self.assertEqual((checked, unreachable), (28, 11))


if __name__ == "__main__":
    unittest.main()
