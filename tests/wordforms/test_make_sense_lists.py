"""The sense word list builder: a list of words becomes one padded text, a
list of word beginnings an array, both in the file's order, and faults in
the hand-kept lists are refused."""
import contextlib
import io
import os
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

SOURCE = pathlib.Path(os.environ.get("KELVOR_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
sys.path.insert(0, str(SOURCE / "tools" / "wordforms"))
import make_sense_lists as lists  # noqa: E402

TWO_LISTS = (("kOpeners", "openers.txt", False), ("kStems", "stems.txt", True))


class Builder(unittest.TestCase):
    def build(self, openers, stems="# beginnings\nelokuv\n"):
        """(exit status, generated text or None, error output)."""
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            data = root / "data" / "sense-lists"
            data.mkdir(parents=True)
            (data / "openers.txt").write_text(openers, encoding="utf-8")
            (data / "stems.txt").write_text(stems, encoding="utf-8")
            output = root / "out" / "lists.inc"
            errors = io.StringIO()
            with mock.patch.object(lists, "LISTS", TWO_LISTS), contextlib.redirect_stderr(errors):
                status = lists.main(["--source-dir", str(root), "--output", str(output)])
            text = output.read_text(encoding="utf-8") if output.exists() else None
            return status, text, errors.getvalue()

    def test_lists_keep_the_file_order(self):
        status, text, _ = self.build("# openers\njos\nettä  # that\n\nkun\n",
                                     "# beginnings\nnäytelm\ntv\n")
        self.assertEqual(status, 0)
        self.assertIn('kOpeners[] = u" jos ett\\u00e4 kun ";', text)
        self.assertIn('std::u16string_view kStems[] = {u"n\\u00e4ytelm", u"tv"};', text)

    def test_faulty_lists_are_refused(self):
        cases = [
            ("jos\n", "saying what the list is for"),
            ("#\njos\n", "saying what the list is for"),
            ("# openers\njos kun\n", "want one word"),
            ("# openers\nJos\n", "no lower-case word"),
            ("# openers\njos\njos\n", "listed twice"),
            ("# openers\n", "empty"),
        ]
        for openers, message in cases:
            with self.subTest(message=message):
                status, text, errors = self.build(openers)
                self.assertEqual(status, 1)
                self.assertIsNone(text)
                self.assertIn(message, errors)

    def test_shipped_lists_build(self):
        with tempfile.TemporaryDirectory() as tmp:
            output = pathlib.Path(tmp) / "lists.inc"
            self.assertEqual(lists.main(["--source-dir", str(SOURCE), "--output", str(output)]), 0)
            self.assertIn(" this that these those ", output.read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
