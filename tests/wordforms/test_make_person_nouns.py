"""The person-noun builder: a noun whose first WordNet sense lies in the
people's lexicographer file is kept, sorted, and one whose first sense is a
thing's is not, even when a later sense is a person's."""
import os
import pathlib
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(os.environ.get("KELVOR_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
sys.path.insert(0, str(SOURCE / "tools" / "wordforms"))
import make_person_nouns as nouns  # noqa: E402

WORDNET = os.environ.get("KELVOR_WORDNET_DIR", "/usr/share/wordnet")


def write_fragment(folder):
    """data.noun with a person's synset and a machine's; index.noun with a
    person noun, a noun whose first sense is the machine and a later one the
    person, and a phrase."""
    person = "00000000 18 n 01 captain 0 000 | an officer\n"
    machine = "{:08d} 06 n 01 computer 0 000 | a machine\n"
    offset = len(person)
    (folder / "data.noun").write_text(person + machine.format(offset), encoding="latin-1")
    (folder / "index.noun").write_text(
        "  1 header line\n"
        "captain n 1 0 1 1 00000000  \n"
        f"computer n 2 0 2 0 {offset:08d} 00000000  \n"
        "sea_captain n 1 0 1 0 00000000  \n", encoding="latin-1")


class Builder(unittest.TestCase):
    def test_the_first_sense_decides(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            write_fragment(root)
            self.assertEqual(nouns.person_nouns(root), ["captain"])

    @unittest.skipUnless(os.path.isfile(os.path.join(WORDNET, "data.noun")), "no WordNet")
    def test_shipped_wordnet(self):
        found = set(nouns.person_nouns(pathlib.Path(WORDNET)))
        self.assertTrue({"captain", "judge", "bishop", "teacher"} <= found)
        self.assertFalse({"computer", "bank", "company", "team"} & found)


if __name__ == "__main__":
    unittest.main()
