"""The surname-form table builder: the shipped forms accepted, written in
small letters with the surname as written, and faulty rows refused."""
import os
import pathlib
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(os.environ.get("KELVOR_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
sys.path.insert(0, str(SOURCE / "tools" / "wordforms"))
import make_surname_table as table  # noqa: E402


class Builder(unittest.TestCase):
    def build(self, rows=None):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            source = SOURCE
            if rows is not None:
                (root / "data").mkdir()
                (root / "data" / "fi-surname-forms.txt").write_text(rows, encoding="utf-8")
                source = root
            out = root / "out.inc"
            code = table.main(["--source-dir", str(source), "--output", str(out)])
            return code, out.read_text(encoding="utf-8") if out.exists() else ""

    def test_the_shipped_forms_build(self):
        code, text = self.build()
        self.assertEqual(code, 0)
        self.assertIn('u"rannan\\tRanta\\tgenitive\\n"', text)
        self.assertIn('u"kankaan\\tKangas\\tgenitive\\n"', text)
        self.assertIn('u"koskinen\\tKoskinen\\tnominative\\tword\\n"', text)

    def test_faulty_rows_refused(self):
        for why, row in [("no case", "Rannan\tRanta\n"), ("unknown case", "Rannan\tRanta\tdative\n"),
                         ("two words", "Juha Rannan\tRanta\tgenitive\n"),
                         ("a mark but on a nominative", "Rannan\tRanta\tgenitive\tword\n"),
                         ("an unknown mark", "Ranta\tRanta\tnominative\tname\n")]:
            with self.subTest(why):
                code, _ = self.build(row)
                self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
