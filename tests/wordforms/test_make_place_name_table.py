"""The place-name table builder: the shipped lists accepted and sorted, and
rows whose forms cannot belong together, or whose series is none the engine
knows, refused."""
import os
import pathlib
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(os.environ.get("KELVOR_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
sys.path.insert(0, str(SOURCE / "tools" / "wordforms"))
import make_place_name_table as table  # noqa: E402


class Builder(unittest.TestCase):
    def build(self, rows, source=None, noun_rows="kauppa\tinside\n"):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            if source is None:
                data = root / "data" / "place-names"
                data.mkdir(parents=True)
                (data / "fi-place-forms.txt").write_text(rows, encoding="utf-8")
                (data / "fi-noun-cases.txt").write_text(noun_rows, encoding="utf-8")
                source = root
            out = root / "out.inc"
            code = table.main(["--source-dir", str(source), "--output", str(out)])
            return code, out.read_text(encoding="utf-8") if out.exists() else ""

    def test_the_shipped_list_builds(self):
        code, text = self.build("", source=SOURCE)
        self.assertEqual(code, 0)
        self.assertIn('{u"Tampere", u"Tampereella", u"Tampereelta", u"Tampereelle"}', text)
        self.assertIn('{u"tori", PlaceNounSeries::kOpen}', text)

    def test_rows_sorted_by_name(self):
        code, text = self.build("Turku\tTurussa\tTurusta\tTurkuun\n"
                                "Lahti\tLahdessa\tLahdesta\tLahteen\n")
        self.assertEqual(code, 0)
        self.assertLess(text.index('u"Lahti"'), text.index('u"Turku"'))

    def test_noun_rows_sorted_with_their_series(self):
        code, text = self.build("", noun_rows="tori\topen\ntalvi\ttime\njuna\tinside\n")
        self.assertEqual(code, 0)
        self.assertIn('{u"juna", PlaceNounSeries::kInside}', text)
        self.assertLess(text.index('u"juna"'), text.index('u"talvi"'))
        self.assertLess(text.index('u"talvi"'), text.index('u"tori"'))

    def test_faulty_noun_rows_refused(self):
        cases = [
            ("unknown series", "tori\toutside\n"),
            ("capital", "Tori\topen\n"),
            ("two words", "iso tori\topen\n"),
            ("no series", "tori\n"),
            ("listed twice", "tori\topen\ntori\topen\n"),
        ]
        for what, noun_rows in cases:
            with self.subTest(what):
                code, _ = self.build("", noun_rows=noun_rows)
                self.assertEqual(code, 1)

    def test_faulty_rows_refused(self):
        cases = [
            ("mixed series", "Tampere\tTampereella\tTampereesta\tTampereelle\n"),
            ("outer row with an illative", "Imatra\tImatralla\tImatralta\tImatraan\n"),
            ("inner row with an allative", "Oulu\tOulussa\tOulusta\tOululle\n"),
            ("two harmonies", "Rovaniemi\tRovaniemella\tRovaniemeltä\tRovaniemelle\n"),
            ("no capital", "turku\tTurussa\tTurusta\tTurkuun\n"),
            ("three fields", "Turku\tTurussa\tTurusta\n"),
            ("listed twice", "Pori\tPorissa\tPorista\tPoriin\nPori\tPorissa\tPorista\tPoriin\n"),
        ]
        for what, rows in cases:
            with self.subTest(what):
                code, _ = self.build(rows)
                self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
