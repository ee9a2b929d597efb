"""The forms the tables give, checked with the libvoikko analyser.

Skipped (with a message) on a machine without libvoikko and its Finnish
data; the layout tests run everywhere.
"""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "morphology"))

import evaluate  # noqa: E402
import finmorph  # noqa: E402
import forms  # noqa: E402
import paradigm_sim  # noqa: E402
import sections  # noqa: E402
import voikko_check  # noqa: E402

DATA = os.path.join(ROOT, "data", "morphology")
HAVE_VOIKKO = voikko_check.available()


@unittest.skipUnless(HAVE_VOIKKO, "libvoikko with Finnish data is not installed: "
                                  "forms not checked")
class FormsAgainstVoikko(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        loaded = sections.load(DATA)
        cls.nouns = loaded.noun_tables()
        cls.verbs = loaded.verb_string()

    def test_common_nouns_and_adjectives_get_all_row_forms_right(self):
        words = ["talo", "kauppa", "nainen", "kysymys", "hyvä", "kaupunki",
                 "yritys", "päivä", "vastaus", "puhelin", "kirja",
                 "tietokone", "asema", "kunta", "lupa"]
        for w in words:
            got = paradigm_sim.noun_forms(w, self.nouns)
            for k in evaluate.TABLE_SLOTS:
                with self.subTest(word=w, form=finmorph.NOUN_FORMS[k]):
                    self.assertTrue(voikko_check.noun_form_ok(
                        w, finmorph.NOUN_FORMS[k], got[k]), got[k])

    def test_checker_tells_homographs_apart(self):
        # "tiesi" is a past tense of "tietää" and a possessive form of "tie".
        self.assertTrue(voikko_check.verb_form_ok("tietää", "past", "tiesi"))
        self.assertFalse(voikko_check.noun_form_ok("tie", "gen_sg", "tiesi"))
        self.assertFalse(voikko_check.noun_form_ok("talo", "gen_pl", "talon"))

    def test_common_verbs_get_their_table_forms_right(self):
        kinds = [(1, "pres"), (2, "past"), (7, "cond"), (4, "pp_sg"), (5, "pp_pl"),
                 (6, "pass_past")]
        for w in ["sanoa", "ottaa", "kirjoittaa", "puhua", "lukea",
                  "tulla", "mennä", "haluta", "valita", "pelätä", "juosta"]:
            slots, cut = paradigm_sim.verb_slots(w, self.verbs)
            stem = w[:len(w) - cut]
            for slot, kind in kinds:
                with self.subTest(verb=w, form=kind):
                    self.assertTrue(voikko_check.verb_form_ok(w, kind, stem + slots[slot]),
                                    stem + slots[slot])

    def test_share_of_frequent_words_stays_high(self):
        nouns = forms.load_frequent("noun", 5000)
        _, six, _ = evaluate.evaluate_nouns(self.nouns, nouns)
        self.assertGreaterEqual(six / len(nouns), 0.93)
        verbs = forms.load_frequent("verb", 1000)
        _, vsix, _ = evaluate.evaluate_verbs(self.verbs, verbs)
        self.assertGreaterEqual(vsix / len(verbs), 0.85)


if __name__ == "__main__":
    unittest.main()
