"""Tests of the check that no hand-kept Finnish headword is a finite verb
form: what it flags on a small lexicon (the shipped lexicon is checked by the
test hand_kept_verb_form_headwords)."""

import os
import sys
import unittest

SOURCE = os.environ.get(
    "KELVOR_SOURCE_DIR", os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
sys.path.insert(0, os.path.join(SOURCE, "tools", "dictdata"))

import verb_form_headwords as vf  # noqa: E402

# What voikko gives these words: finite-form verbs, other base forms.
ANALYSES = {
    "myy": ["myydä", "-"],
    "myydä": ["-", "v:myydä"],
    "tuli": ["tulla", "tuli"],
    "sataa": ["sataa", "sata,v:sataa"],
    "pääsee": ["päästä", "-"],
    "heitä": ["heittää", "he"],
    "se": ["-", "se"],
    "on": ["olla", "-"],
    "lunta": ["-", "lumi"],
}


def entries(*lines):
    return [(h, c, "fi-en.txt", n) for n, (h, c) in enumerate(lines, 1)]


class FlaggedTest(unittest.TestCase):
    def test_cases(self):
        analyses = {k: v for k, v in ANALYSES.items() if v}
        cases = [  # headword, class, flagged
            ("myy", 3, True),       # a person form read as a verb
            ("myydä", 3, False),    # the base form
            ("tuli", 3, True),      # the past of tulla as a verb reading
            ("tuli", 1, False),     # the noun tuli (fire) is a base form
            ("sataa", 3, False),    # an infinitive that is also a person form
            ("pääsee", 8, True),    # a form under another class, no other reading
            ("heitä", 9, False),    # a pronoun form that is also an imperative
            ("se on", 9, True),     # a clause as one entry
            ("sataa lunta", 3, False),
        ]
        for headword, cls, expected in cases:
            with self.subTest(headword=headword, cls=cls):
                found, missing = vf.flagged(entries((headword, cls)), analyses)
                self.assertEqual(headword in found, expected)
                self.assertEqual(missing, [])

    def test_a_word_the_table_lacks_is_reported(self):
        found, missing = vf.flagged(entries(("näki", 3), ("myy", 3)), {"myy": ["myydä", "-"]})
        self.assertEqual(missing, ["näki"])
        self.assertEqual(list(found), ["myy"])


if __name__ == "__main__":
    unittest.main()
