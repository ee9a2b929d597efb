"""Tests of the review tool of first readings: the class flag, which marks a
first translation that is no word of its reading's class."""

import os
import sys
import unittest

SOURCE = os.environ.get(
    "KELVOR_SOURCE_DIR", os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
sys.path.insert(0, os.path.join(SOURCE, "tools", "dictdata"))

import build_dictionaries as bd  # noqa: E402
import first_readings as fr  # noqa: E402


class ClassFitsTest(unittest.TestCase):
    @unittest.skipUnless(os.path.isfile(os.path.join(fr.WORDNET, "index.verb")), "no WordNet")
    def test_english_translations(self):
        lemmas = fr.EnglishLemmas()
        cases = [  # class, translation, fits
            (bd.VERB, "leak", True),
            (bd.VERB, "be late", True),       # "be" and a word
            (bd.VERB, "point out", True),
            (bd.VERB, "toward", False),       # suhtautua's bulk reading
            (bd.VERB, "able", False),         # kyetä's
            (bd.NOUN, "tap", True),
            (bd.NOUN, "vacuum cleaner", True),
            (bd.NOUN, "violent", False),      # an adjective given as a noun
            (bd.MODIFIER, "violent", True),
        ]
        for cls, translation, fits in cases:
            with self.subTest(translation=translation, cls=cls):
                self.assertEqual(fr.class_fits(lemmas, cls, translation), fits)

    def test_finnish_translations(self):
        lemmas = fr.FinnishLemmas()
        if lemmas.voikko is None:
            self.skipTest("no Voikko")
        cases = [
            (bd.VERB, "perua", True),
            (bd.VERB, "pitää huolta", True),
            (bd.VERB, "grindata", False),     # grind's bulk reading
            (bd.NOUN, "jääkaappi", True),
            (bd.NOUN, "tekeminen", True),     # a noun of action
            (bd.NOUN, "nuori", True),         # an adjective serves as a noun
            (bd.NOUN, "jauhaa", False),
        ]
        for cls, translation, fits in cases:
            with self.subTest(translation=translation, cls=cls):
                self.assertEqual(fr.class_fits(lemmas, cls, translation), fits)


if __name__ == "__main__":
    unittest.main()
