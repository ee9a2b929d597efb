"""The object-case verb list builder: each list becomes one padded text in
the file's order, and faults in the hand-kept lists are refused."""
import contextlib
import io
import os
import pathlib
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(os.environ.get("KELVOR_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
sys.path.insert(0, str(SOURCE / "tools" / "wordforms"))
import make_object_case_lists as lists  # noqa: E402


class Builder(unittest.TestCase):
    def build(self, partitive, momentary, prepositional="for\tpartitive\twait waits\n"):
        """(exit status, generated text or None, error output)."""
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            data = root / "data" / "object-case"
            data.mkdir(parents=True)
            (data / "partitive-verbs.txt").write_text(partitive, encoding="utf-8")
            (data / "momentary-ing-verbs.txt").write_text(momentary, encoding="utf-8")
            (data / "prepositional-verbs.txt").write_text(prepositional, encoding="utf-8")
            for name, words in (("placing-verbs.txt", "put puts\n"), ("leaving-verbs.txt", "leave\n"),
                                ("unplaced-objects.txt", "party parties\n")):
                (data / name).write_text(words, encoding="utf-8")
            output = root / "out" / "lists.inc"
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                status = lists.main(["--source-dir", str(root), "--output", str(output)])
            text = output.read_text(encoding="utf-8") if output.exists() else None
            return status, text, errors.getvalue()

    def test_lists_are_padded_texts_in_file_order(self):
        status, text, _ = self.build("# verbs\nlove loves loved loving\nhit hits hitting\n",
                                     "noting  # a moment\ngoing\n")
        self.assertEqual(status, 0)
        self.assertIn('kPartitiveVerbForms[] = u" love loves loved loving hit hits hitting ";', text)
        self.assertIn('kMomentaryIngVerbs[] = u" noting going ";', text)
        self.assertIn('kPlacingVerbs[] = u" put puts ";', text)
        self.assertIn('kUnplacedObjects[] = u" party parties ";', text)

    def test_prepositional_verbs_are_rows_in_file_order(self):
        status, text, _ = self.build("love\n", "going\n",
                                     "for\tpartitive\twait waits\nfor\tusual\task asks\n")
        self.assertEqual(status, 0)
        self.assertIn('{u" wait waits ", u"for", true},\n    {u" ask asks ", u"for", false},', text)

    def test_faulty_lists_are_refused(self):
        cases = [
            ("love loves\nlove\n", "going\n", "listed twice"),
            ("Love\n", "going\n", "no lower-case word"),
            ("love\n", "noting going\n", "want one word"),
            ("# nothing\n", "going\n", "empty"),
        ]
        wait = "for\tpartitive\twait\n"
        cases = [(p, m, wait, message) for p, m, message in cases] + [
            ("love\n", "going\n", "for\tsome\twait\n", "partitive or usual"),
            ("love\n", "going\n", "for wait\n", "tab-separated"),
            ("love\n", "going\n", wait + "for\tusual\twaits wait\n", "listed twice"),
        ]
        for partitive, momentary, prepositional, message in cases:
            with self.subTest(message=message):
                status, text, errors = self.build(partitive, momentary, prepositional)
                self.assertEqual(status, 1)
                self.assertIsNone(text)
                self.assertIn(message, errors)

    def test_shipped_lists_build(self):
        with tempfile.TemporaryDirectory() as tmp:
            output = pathlib.Path(tmp) / "lists.inc"
            self.assertEqual(lists.main(["--source-dir", str(SOURCE), "--output", str(output)]), 0)
            self.assertIn(" love loves loved loving ", output.read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
