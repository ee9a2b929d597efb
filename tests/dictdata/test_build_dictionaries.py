"""Tests of the dictionary data build: entry parsing, the written layout, and
the shipped files' translations of a few everyday words."""

import contextlib
import gzip
import io
import os
import re
import sys
import tempfile
import unittest

SOURCE = os.environ.get(
    "KELVOR_SOURCE_DIR", os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
sys.path.insert(0, os.path.join(SOURCE, "tools", "dictdata"))

import build_dictionaries as bd  # noqa: E402
import compare_base_forms as cbf  # noqa: E402
import frequent_forms as ff  # noqa: E402
import read_dictionaries as rd  # noqa: E402


def b64(n):
    digits = ""
    while True:
        digits = bd.B64[n % 64] + digits
        n //= 64
        if n == 0:
            return digits


def write_dictd(folder, name, entries):
    """Writes a dictd dictionary: entries are (index headword, entry text)."""
    data = b""
    index = []
    for head, text in entries:
        raw = text.encode("utf-8")
        index.append(f"{head}\t{b64(len(data))}\t{b64(len(raw))}\n")
        data += raw
    with open(os.path.join(folder, name + ".index"), "w", encoding="utf-8") as f:
        f.write("00databaseinfo\tA\tB\n" + "".join(index))
    with gzip.open(os.path.join(folder, name + ".dict.dz"), "wb") as f:
        f.write(data)


FI_EN = [
    ("talo", "talo /tˈalo/ <n>\nhouse, home\nasuinrakennus\n"),
    ("juosta", "juosta /jˈuosta/ <v>\n1. run\nliikkua nopeasti\n2. flow, run\nvirrata\n"),
    ("nainen", "nainen /nˈainen/ <n>\nwoman\naikuinen ihminen\n"),
    ("koira", "koira /kˈoira/ <n>\ndog\nkotieläin\n"),
    ("ismi", "ismi /ˈismɪ/ <suffix>\nism\npääte\n"),
    ("aarnitoko", "aarnitoko /ˈaːrnɪtoko/ <n>\nBlack Dwarf Hornbill\neräs lintulaji () tai sen yksilö\n"),
    ("minun", "minun /mˈinun/ <pronoun>\nmine\nomistus\n"),
    ("kuusi", "kuusi /kˈuːsɪ/ <numeral>\nsix\nluku\n"),
    ("kuusi", "kuusi /kˈuːsɪ/ <n>\nspruce, fir\npuu\n"),
    ("őrült", "őrült /x/ <adj>\nmad\nhullu\n"),
    ("tappaa", "tappaa <v>\nkill slay\nsurmata\n"),  # commas lost in the source
    ("jäätelö", "jäätelö <n>\nice cream\njälkiruoka\n"),
    ("suomi", "suomi <n>\nFinnish\nkieli\n"),
    ("suomi", "suomi <pn>\nFinland\nvaltio\n"),
    ("matti", "matti <n>\ncheckmate\nshakki\n"),
    ("esittää", "esittää <v>\nshow present\nnäyttää\n"),  # commas lost in the source
    ("sammua", "sammua <v>\ngo out die\nlakata palamasta\n"),  # commas lost in the source
]
EN_FI = [
    ("run", "run //ɹʌn// <n>\n1. juoksupeli\nAmerican football: running play\n2. juoksu 2.\nact of running\n"
            " 3.\npoint scored in baseball\n 4.\nquick pace\n3. kaahaus\nact of hurrying\n"),
    ("run", "run //ɹʌn// <v>\n1. juosta, kiitää\nto move swiftly\n2. virrata, juosta\nof liquid: to flow\n"
            "3. ajaa\ncomputing: to execute\n"),
    ("house", "house /haʊs/ <n>\n1. kotitalous\nhousehold\n2. talo, rakennus\nbuilding\n"),
    ("dog", "dog /dɒɡ/ <n>\nkoira, hurtta\nanimal\n"),
    ("take a walk", "take a walk /teɪk ə wɔːk/\nkävellä\nto go for a walk\n"),
    ("make one's way", "make one's way\nedetä\nto go\n"),
    ("far too long a phrase to keep here", "far too long a phrase to keep here <phraseologicalUnit>\n"
                                           "liian pitkä\ntoo long\n"),
    ("anti-", "anti- /ænti/ <prefix>\nanti-\nagainst\n"),
    ("and", "and /ænd/ <conjunction>\nja\njoining\n"),
    ("go", "go /ɡəʊ/ <v>\nmennä, kulkea\nto move\n"),
    ("gone", "gone /ɡɒn/ <adj>\nmennyt\naway\n"),
    ("tartu", "tartu <n>\nruokalaji ŝ\nfood\n"),
    ("kill", "kill <v>\ntappaa\nto end a life\n"),
    ("ice", "ice <n>\njää\nfrozen water\n"),
    ("ice cream", "ice cream <n>\njäätelö\ndessert\n"),
    ("Finland", "Finland <pn>\nSuomi\nNordic country\n"),
    ("present", "present <v>\nesittää\nto show\n"),
    ("David", "David <pn>\nDaavid, Taavetti\nmale given name\n"),
    ("China", "China <pn>\nKiina\ncountry in East Asia\n"),
    ("china", "china <n>\nposliiniastia\nporcelain\n"),
    ("bad", "bad <adj>\nhuono, paha\nnot good\n"),
    ("bad", "bad <n>\nmoka\nsomething bad\n"),
    ("parliament", "parliament <n>\neduskunta, kansankokous\nlegislature\n"),
    ("assembly", "assembly <n>\nkokous, kansankokous\nmeeting\n"),
    ("color", "color <n>\nväri\nhue\n"),
    ("the", "the <article>\nse\ndefinite article\n"),
    ("the", "the <adv>\nsitä\nwith a comparative\n"),
    ("sugar", "sugar <n>\nsokeri\nsweet substance\n"),
    ("sugar", "sugar <interjection>\npannahinen\nmild oath\n"),
    ("sorry", "sorry <adj>\npahoillaan\nfeeling regret\n"),
    ("sorry", "sorry <interjection>\nanteeksi\nan apology\n"),
    ("hello", "hello <interjection>\nhei\na greeting\n"),
    ("go out", "go out <v>\nsammua\nof a fire\n"),
    ("die", "die <v>\nkuolla\nstop living\n"),
]


def write_wordnet(folder):
    """A WordNet fragment: the noun index and data of bad and china (China
    the country is sense 1), and the tagged counts of their senses."""
    os.makedirs(folder)
    synsets = [("bad", "bad"), ("China", "china"), ("china", "china")]
    data, offsets = "", []
    for word, _ in synsets:
        offsets.append(len(data))
        data += f"{len(data):08d} 05 n 01 {word} 0 000 | a gloss\n"
    with open(os.path.join(folder, "data.noun"), "w", encoding="latin-1") as f:
        f.write(data)
    with open(os.path.join(folder, "index.noun"), "w", encoding="latin-1") as f:
        f.write(f"bad n 1 0 1 1 {offsets[0]:08d}\n"
                f"china n 2 0 2 2 {offsets[1]:08d} {offsets[2]:08d}\n")
    with open(os.path.join(folder, "cntlist.rev"), "w", encoding="latin-1") as f:
        f.write("bad%1:07:00:: 1 2\nbad%3:00:00:: 1 51\nchina%1:15:00:: 1 20\n"
                "china%1:06:00:: 2 1\n")


def assert_blocks_contiguous(test, index_lines):
    """Lines whose block keys agree must stand together."""
    keys = [rd.block_key(ln) for ln in index_lines]
    runs = [k for i, k in enumerate(keys) if i == 0 or keys[i - 1] != k]
    test.assertEqual(len(runs), len(set(runs)), "lines of one block key stand together")


class ParseEntryTest(unittest.TestCase):
    def test_entry_shapes(self):
        cases = [
            # (entry text, headword, pos, translations of each sense)
            ("talo /tˈalo/ <n>\nhouse, home\nasuinrakennus\n", "talo", "n", [["house", "home"]]),
            (FI_EN[1][1], "juosta", "v", [["run"], ["flow", "run"]]),
            (EN_FI[0][1], "run", "n",
             [["juoksupeli"], ["juoksu"], ["juoksu"], ["juoksu"], ["kaahaus"]]),
            ("thank <v>\nkiittää 2.\nexpress gratitude\n 3.\nhold responsible\n", "thank", "v",
             [["kiittää"], ["kiittää"]]),
            ("phone <v>\nsoittaa (puhelimella), (jollekin) soittaa\nto call\n", "phone", "v",
             [["soittaa", "soittaa"]]),
            ("above all /əbˌʌv ˈɔːl/\nennen kaikkea, ylipäätänsä\nof prime importance\n",
             "above all", "", [["ennen kaikkea", "ylipäätänsä"]]),
            ("and/or <conjunction>\nja/tai\nchoice\n", "and/or", "conjunction", [["ja/tai"]]),
            # a definition that looks like a sense number out of sequence stays a definition
            ("x <n>\n1. a\n5. not a sense\n2. b\ndef\n", "x", "n", [["a"], ["b"]]),
        ]
        for text, head, pos, senses in cases:
            with self.subTest(head=head):
                entry = bd.parse_entry(text)
                self.assertEqual(entry.headword, head)
                self.assertEqual(entry.pos, pos)
                self.assertEqual([s.translations for s in entry.senses], senses)

    def test_subject_field_label_marks_the_sense(self):
        entry = bd.parse_entry(EN_FI[1][1])
        self.assertEqual([s.labelled for s in entry.senses], [False, True, True])
        self.assertEqual([s.label for s in entry.senses], ["", "of liquid", "computing"])

    def test_everyday_file_extends_the_hand_kept_lexicon(self):
        with tempfile.TemporaryDirectory() as core:
            with open(os.path.join(core, "fi-en.txt"), "w", encoding="utf-8") as f:
                f.write("koira{1}hound\n")
            closed: set[str] = set()
            self.assertEqual(list(bd.read_core_files(core, "fi", closed)), ["koira"])
            with open(os.path.join(core, "fi-en-everyday.txt"), "w", encoding="utf-8") as f:
                f.write("# everyday\nkoira{1}dog\nkoira{5}canine\n=rikki{5}broken\n")
            lex = bd.read_core_files(core, "fi", closed)
        # The rules' file keeps its first reading; the everyday file adds behind it.
        self.assertEqual([(r.cls, r.translations) for r in lex["koira"]],
                         [(1, ["hound", "dog"]), (5, ["canine"])])
        self.assertEqual([(r.cls, r.translations) for r in lex["rikki"]], [(5, ["broken"])])
        self.assertEqual(closed, {"rikki"})

    def test_classes(self):
        cases = [("n", "talo", 1), ("pn", "Suomi", 2), ("v", "juosta", 3), ("adj", "iso", 5),
                 ("adv", "nopeasti", 5), ("numeral", "kuusi", 5), ("determiner", "some", 5),
                 ("pronoun", "minä", 9), ("postposition", "kanssa", 9), ("article", "the", 9),
                 ("phraseologicalUnit", "kick the bucket", 8), ("", "above all", 8),
                 ("suffix", "ismi", None), ("prefix", "anti-", None), ("abbreviation", "etc", None)]
        for pos, head, cls in cases:
            with self.subTest(pos=pos):
                self.assertEqual(bd.entry_class(bd.Entry(head, pos)), cls)

    def test_english_key_writes_interior_articles_as_hash(self):
        self.assertEqual(bd.english_key("At the same time"), "at # same time")
        self.assertEqual(bd.english_key("take a walk"), "take # walk")
        self.assertEqual(bd.english_key("the end"), "the end")


class BuildTest(unittest.TestCase):
    """Builds from small FreeDict and core-lexicon fixtures and reads back."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        cls.freedict = os.path.join(root, "freedict")
        cls.core = os.path.join(root, "core")
        cls.out = os.path.join(root, "out")
        for d in (cls.freedict, cls.core):
            os.makedirs(d)
        write_dictd(cls.freedict, "freedict-fin-eng", FI_EN)
        write_dictd(cls.freedict, "freedict-eng-fin", EN_FI)
        with open(os.path.join(cls.core, "fi-en.txt"), "w", encoding="utf-8") as f:
            f.write("# comment\nminun{4}my\nolla{3}be\nkoira{1}hound\nnainen{5}female\n")
        with open(os.path.join(cls.core, "en-fi.txt"), "w", encoding="utf-8") as f:
            f.write("how{9}kuinka\n=the{9}se\nat the same time{8}samaan aikaan\n")
        with open(os.path.join(cls.core, "en-british-spellings.txt"), "w", encoding="utf-8") as f:
            f.write("# british american\ncolour color\n")
        with open(os.path.join(cls.core, "en-irregular-verbs.txt"), "w", encoding="utf-8") as f:
            f.write("go went gone\nrun ran run\n")
        genitives = os.path.join(root, "fi-genitives.txt")
        with open(genitives, "w", encoding="utf-8") as f:
            # koira's plural is a headword of its own here, so it gets no form reading
            f.write("# checked\ntalo - talojen\nkoira - kuusi\nnainen naisen naisten\n"
                    "suomi suomen -\n")
        names = os.path.join(root, "fi-name-words.txt")
        with open(names, "w", encoding="utf-8") as f:
            f.write("# names\nMatti\nPekka\n")
        wordnet = os.path.join(root, "wordnet")
        write_wordnet(wordnet)
        base_forms = os.path.join(root, "fi-base-forms.txt")
        with open(base_forms, "w", encoding="utf-8") as f:
            f.write("# base forms\neduskunta\nkansankokous\n")
        bd.build(cls.freedict, cls.core, wordnet, cls.out, genitives, names, base_forms)
        cls.fi = rd.open_pair(cls.out, "fi")
        cls.en = rd.open_pair(cls.out, "en")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def read(self, name):
        with open(os.path.join(self.out, name), "rb") as f:
            return f.read()

    def test_translations(self):
        cases = [
            (self.fi, "talo", ("house", 1)),
            (self.fi, "juosta", ("run", 3)),
            (self.fi, "minun", ("my", 4)),  # the core lexicon wins
            (self.fi, "koira", ("hound", 1)),
            (self.fi, "kuusi", ("six", 5)),  # Wiktionary's entry order
            (self.en, "house", ("talo", 1)),  # maps back from talo
            (self.en, "dog", ("koira", 1)),
            (self.en, "how", ("kuinka", 9)),
            (self.en, "at # same time", ("samaan aikaan", 8)),
            (self.en, "take # walk", ("kävellä", 8)),
            (self.en, "and", ("ja", 9)),
            (self.fi, "tappaa", ("kill", 3)),
            (self.fi, "sammua", ("go out", 3)),
            (self.fi, "jäätelö", ("ice cream", 1)),
        ]
        for d, key, expected in cases:
            with self.subTest(key=key):
                self.assertEqual(d.translate(key), expected)

    def test_reading_rules(self):
        cases = [
            # a hand-kept reading goes in front; the bulk ones follow
            (self.fi, "nainen", [(5, "female"), (1, "woman")]),
            (self.fi, "koira", [(1, "hound")]),
            # a closed headword keeps only its hand-kept readings
            (self.en, "the", [(9, "se")]),
            # the country before the language, since Finland maps back to suomi
            (self.fi, "suomi", [(2, "Finland"), (1, "Finnish")]),
            (self.fi, "suomen", [(6, "Finland")]),  # the genitive follows the name
            # a word that is also a name gets the name last
            (self.fi, "matti", [(1, "checkmate"), (2, "Matti")]),
            # a name that is no word of the dictionary becomes a headword
            (self.fi, "pekka", [(2, "Pekka")]),
            (self.fi, "esittää", [(3, "present")]),
            # given names keep the name; a name goes before a rare common reading
            (self.en, "david", [(2, "David")]),
            (self.en, "china", [(2, "Kiina"), (1, "posliiniastia")]),
            # a marginal noun reading of a modifier is dropped
            (self.en, "bad", [(5, "huono")]),
            # a Finnish word only the English-Finnish side has; the English
            # word that gives it first ranks first
            (self.fi, "eduskunta", [(1, "parliament")]),
            (self.fi, "kansankokous", [(1, "assembly")]),
            (self.fi, "kokous", []),  # not known as a base form
            (self.en, "colour", [(1, "väri")]),
            # an exclamation is left out of a noun or verb without a modifier
            # reading, which the lookup for a modifier would take it ahead of
            (self.en, "sugar", [(1, "sokeri")]),
            (self.en, "sorry", [(5, "pahoillaan"), (9, "anteeksi")]),
            (self.en, "hello", [(9, "hei")]),
        ]
        for d, key, expected in cases:
            with self.subTest(key=key):
                got = [(cls, d.word_at(offsets[0])) for cls, offsets in d.readings(key)]
                self.assertEqual(got, expected)
        koira = self.fi.readings("koira")[0][1]
        self.assertEqual([self.fi.word_at(o) for o in koira], ["hound", "dog"])

    def test_frequent_forms_lists_and_tallies(self):
        text = os.path.join(self.tmp.name, "text.txt")
        with open(text, "w", encoding="utf-8") as f:
            f.write("Talo, talo ja koira. Koira? Talo-koira!\nxyzzy talo\n")
        verdicts = os.path.join(self.tmp.name, "verdicts.tsv")
        with open(verdicts, "w", encoding="utf-8") as f:
            f.write("# lang form translation verdict\nfi\ttalo\thouse {1}\tok\n"
                    "fi\tkoira\thound {1}\todd\nen\ttalo\thouse {1}\twrong\n")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            ff.main([self.out, text, "--lang", "fi", "--top", "4", "--verdicts", verdicts])
        lines = [ln.split("\t") for ln in out.getvalue().splitlines()]
        # counted lower case; a hyphenated form is one form
        self.assertEqual([ln[2:5] for ln in lines[:4]],
                         [["talo", "house {1}", "ok"], ["koira", "hound {1}", "odd"],
                          ["ja", "-", ""], ["talo-koira", "-", ""]])
        self.assertEqual(lines[4][0],
                         "# no entry: 2, plainly wrong: 0, odd: 1, right: 1, unjudged: 0")

    def test_run_is_a_verb_translated_juosta(self):
        # Without WordNet counts the noun would come first; the reverse map
        # still ranks juosta over virrata and kiitää within the verb.
        readings = self.en.readings("run")
        verb = [offs for cls, offs in readings if cls == 3][0]
        self.assertEqual(self.en.word_at(verb[0]), "juosta")
        noun = [offs for cls, offs in readings if cls == 1][0]
        self.assertEqual(self.en.word_at(noun[0]), "juoksu")  # carried by three senses

    def test_dropped_entries(self):
        for d, key in [(self.fi, "ismi"), (self.fi, "aarnitoko"), (self.fi, "őrült"),
                       (self.en, "anti-"), (self.en, "make one's way"),
                       (self.en, "far too long # phrase to keep here"), (self.en, "tartu")]:
            with self.subTest(key=key):
                self.assertIsNone(d.index_line(key))

    def test_form_readings(self):
        self.assertEqual(self.en.translate("went"), ("mennä", 7))
        gone = self.en.readings("gone")
        self.assertEqual([c for c, _ in gone], [6, 5])  # the form reading first
        self.assertEqual(self.en.word_at(gone[0][1][0]), "mennä")
        ran = self.en.readings("ran")
        self.assertEqual(self.en.word_at(ran[0][1][0]), "juosta")
        self.assertEqual(self.fi.translate("naisen"), ("woman", 6))
        self.assertEqual(self.fi.translate("naisten"), ("woman", 7))
        self.assertEqual(self.fi.translate("talojen"), ("house", 7))
        self.assertIsNone(self.fi.index_line("talon"))  # the lookup strips the n itself
        self.assertEqual([c for c, _ in self.fi.readings("kuusi")], [5, 1])

    def test_offsets_point_at_line_starts_and_lines_are_shared(self):
        for index, words in (("Finnish.db", "English.wds"), ("English.db", "finnish.wds")):
            data = self.read(words)
            starts = {0} | {m.end() for m in re.finditer(b"\r\n", data)}
            lines = data.split(b"\r\n")[:-1]
            self.assertEqual(len(lines), len(set(lines)), words)
            for line in self.read(index).decode("cp1252").split("\r\n")[1:-1]:
                for m in rd._READING_RE.finditer(line.split(";", 1)[1]):
                    for offset in m.group(1).split(","):
                        self.assertIn(int(offset, 16) - 1, starts, line)
                        # two digits at least, so a one-reading line takes the compact path
                        self.assertGreaterEqual(len(offset), 2)

    def test_long_line_index_is_that_of_the_word_file(self):
        words = self.read("finnish.wds")
        head, _, body = self.read("finnish.wdx").partition(b"\n")
        self.assertEqual(head.split(b"\t")[1:], [b"6", str(len(words)).encode()])
        lines = body.split(b"\n")[:-1]
        self.assertEqual(lines, sorted({w for w in words.split(b"\r\n") if len(w) >= 6}))

    def test_layout(self):
        for name in ("Finnish.db", "English.db", "English.wds", "finnish.wds"):
            data = self.read(name)
            with self.subTest(name=name):
                self.assertTrue(data.endswith(b"\r\n"))
                self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
                self.assertTrue(data.startswith(bd.HEADER.encode() + b"\r\n"))
                self.assertNotIn(b";", data.split(b"\r\n")[0])
        for name in ("Finnish.db", "English.db"):
            lines = self.read(name).decode("cp1252").split("\r\n")[1:-1]
            for line in lines:
                self.assertRegex(line, r"^[^;]+;([0-9A-F]+(,[0-9A-F]+)*:\d)+$")
            heads = [ln.split(";")[0] for ln in lines]
            self.assertEqual(len(heads), len(set(heads)), "one line per headword")
            assert_blocks_contiguous(self, lines)

    def test_block_key_ordering_with_phrases_and_short_words(self):
        lex = {k: [bd.Reading(9, ["x"])] for k in
               ["at", "a", "at home", "atlas", "a lot", "house", "hour", "ho", "höylä", "hoito"]}
        data = bd.index_data(lex, bd.WordFile()).decode("cp1252").split("\r\n")[1:-1]
        assert_blocks_contiguous(self, data)
        self.assertEqual(rd.block_key("at home;41:9"), "at ")
        self.assertEqual(rd.block_key("a;41:9"), "a; ")


class CommonTranslationTest(unittest.TestCase):
    """With an English word list, a translation made of listed words goes
    before a rare one, in a Finnish entry and among the English headwords
    that give a Finnish word; without the list the order is the source's."""

    FI = [("kynnys", "kynnys <n>\n1. doorsill, doorstep\novi\n2. threshold\nraja\n"),
          ("mukainen", "mukainen <adj>\naccordant, compatible\nsopiva\n"),
          ("vita", "vita <n>\npondweed\nkasvi\n")]
    EN = [("plenum", "plenum <n>\nyleiskokous\nmeeting\n"),
          ("general assembly", "general assembly <n>\nyleiskokous\nmeeting\n")]
    WORDS = "doorstep\nthreshold\ncompatible\ngeneral\nassembly\n"

    def build(self, with_list):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        freedict, core, out = (os.path.join(tmp.name, d) for d in ("freedict", "core", "out"))
        for d in (freedict, core):
            os.makedirs(d)
        write_dictd(freedict, "freedict-fin-eng", self.FI)
        write_dictd(freedict, "freedict-eng-fin", self.EN)
        for name in ("fi-en.txt", "en-fi.txt", "en-british-spellings.txt", "en-irregular-verbs.txt"):
            open(os.path.join(core, name), "w", encoding="utf-8").close()
        base_forms = os.path.join(tmp.name, "base-forms.txt")
        with open(base_forms, "w", encoding="utf-8") as f:
            f.write("yleiskokous\n")
        words = os.path.join(tmp.name, "words")
        with open(words, "w", encoding="utf-8") as f:
            f.write(self.WORDS)
        bd.build(freedict, core, os.path.join(tmp.name, "no-wordnet"), out, base_forms=base_forms,
                 english_word_lists=[words] if with_list else [])
        return rd.open_pair(out, "fi")

    def test_order(self):
        for with_list, expected in [
            (True, {"kynnys": "doorstep", "mukainen": "compatible",
                    "yleiskokous": "general assembly", "vita": "pondweed"}),
            (False, {"kynnys": "doorsill", "mukainen": "accordant",
                     "yleiskokous": "plenum", "vita": "pondweed"}),
        ]:
            fi = self.build(with_list)
            for key, first in expected.items():
                with self.subTest(with_list=with_list, key=key):
                    self.assertEqual(fi.translate(key)[0], first)

    def test_common_english(self):
        words = {"general", "assembly", "child"}
        for text, common in [("general assembly", True), ("plenum", False),
                             ("child's", True), ("general plenum", False), ("3-general", True)]:
            with self.subTest(text=text):
                self.assertEqual(bd.common_english(text, words), common)
        self.assertTrue(bd.common_english("plenum", set()))  # no list: no judgement


class GluedTranslationTest(unittest.TestCase):
    """Translations in which the source lost the commas between several
    translations are cut back to one of them; real English phrases, which
    the English-Finnish dictionary or WordNet has as headwords or which read
    as one phrase, stay whole."""

    EN = [("go out", "go out <v>\nsammua\nof a fire\n"),
          ("die", "die <v>\nkuolla\nstop living\n"),
          ("die down", "die down <v>\nlaantua\nlose strength\n"),
          ("let up", "let up <v>\nhellittää\nease\n"),
          ("kill", "kill <v>\ntappaa\nto end a life\n"),
          ("slay", "slay <v>\nsurmata\nkill\n"),
          ("break", "break <n>\n1. tauko\npause\n2. aamunkoitto\ndawn\n"),
          ("cash flow", "cash flow <n>\nkassavirta, kassavirtalaskelma\nmoney\n"),
          ("statement", "statement <n>\nlausunto\nsaying\n"),
          ("horse chestnut", "horse chestnut <n>\nhevoskastanja\ntree\n"),
          ("common", "common <adj>\nyleinen\nusual\n"),
          ("Master of Science", "Master of Science <n>\ndiplomi-insinööri\ndegree\n"),
          ("in", "in <preposition>\nsisällä\ninside\n"),
          ("technology", "technology <n>\nteknologia\napplied science\n"),
          ("sack", "sack <v>\nerottaa\ndismiss\n"),
          ("lay off", "lay off <v>\nirtisanoa\ndismiss\n"),
          ("morning", "morning <n>\naamu\nearly day\n"),
          ("sun", "sun <n>\naurinko\nstar\n"),
          ("look", "look <v>\nkatsoa, katsoa perään\nsee\n"),
          ("make love", "make love <v>\nrakastella\nhave sex\n"),
          ("have sex", "have sex <v>\nharrastaa seksiä\nmake love\n"),
          ("sex", "sex <n>\nseksi, rakastella\nintercourse\n")]
    # WordNet lemmas that the English-Finnish fixture has not.
    WORDNET = {"break of day": {1: 1}, "look after": {3: 3}, "after": {5: 4}}

    def test_unglued(self):
        entries = [bd.parse_entry(text) for _, text in self.EN]
        forward = bd.translation_map(entries, bd.english_key)
        headwords = bd.english_headword_classes(entries, self.WORDNET)
        cases = [
            # (Finnish, class, translation, what it reads as)
            ("sammua", bd.VERB, "go out die", "go out"),  # a phrase, then a word
            ("laantua", bd.VERB, "die down let up", "die down"),
            ("irtisanoa", bd.VERB, "sack lay off", "lay off"),  # a later part translates back
            ("tappaa", bd.VERB, "kill slay", "kill"),  # two words
            # the part that translates back, not a word of a later part
            ("rakastella", bd.VERB, "make love have sex", "make love"),
            ("sammua", bd.VERB, "die", "die"),  # a single word
            # headwords of WordNet stay whole, though a word translates back
            ("aamunkoitto", bd.NOUN, "break of day", "break of day"),
            ("katsoa perään", bd.VERB, "look after", "look after"),
            # a lone noun after the part is the compound's head
            ("kassavirtalaskelma", bd.NOUN, "cash flow statement", "cash flow statement"),
            # a lone modifier before the part modifies it
            ("hevoskastanja", bd.NOUN, "common horse chestnut", "common horse chestnut"),
            # a grammatical word joins the parts into one phrase
            ("diplomi-insinööri", bd.NOUN, "Master of Science in Technology",
             "Master of Science in Technology"),
            # no part translates back
            ("aamuaurinko", bd.NOUN, "morning sun", "morning sun"),
            # a stretch that is no headword
            ("sammua", bd.VERB, "go out quietly", "go out quietly"),
        ]
        for finnish, cls, english, expected in cases:
            with self.subTest(english=english):
                self.assertEqual(bd.unglued(finnish, english, forward, headwords, cls), expected)

    def test_headword_parts(self):
        headwords = {"go": {3}, "go out": {3}, "out": {5}, "die": {3}, "square metre": {1},
                     "square": {1}, "metre": {1}, "square meter": {1}}
        for phrase, parts in [("go out die", ["go out", "die"]),
                              ("square metre square meter", ["square metre", "square meter"]),
                              ("go out", ["go", "out"]),  # the whole phrase is no part
                              ("go home", []), ("die", [])]:
            with self.subTest(phrase=phrase):
                self.assertEqual(bd.headword_parts(phrase.split(), headwords), parts)


class FailureTest(unittest.TestCase):
    def test_core_lexicon_rejects_bad_lines(self):
        cases = [("fi-en.txt", "talo{1}house\nőrült{5}mad\n", r"fi-en.txt:2: not a Windows-1252"),
                 ("en-fi.txt", "house talo\n", r"en-fi.txt:1: expected"),
                 ("en-fi.txt", "house{1}talo;koti\n", r"en-fi.txt:1: ';' cannot")]
        for name, text, message in cases:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as d:
                path = os.path.join(d, name)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.assertRaisesRegex(bd.BuildError, message):
                    bd.read_core_lexicon(path, english=name.startswith("en"))

    def test_missing_freedict_names_the_package(self):
        with tempfile.TemporaryDirectory() as d:
            with self.assertRaisesRegex(bd.BuildError, "dict-freedict-fin-eng"):
                bd.build(d, os.path.join(SOURCE, "data", "core-lexicon"), d, os.path.join(d, "out"))
            self.assertFalse(os.path.exists(os.path.join(d, "out", "Finnish.db")))

    def test_usable_text(self):
        for text, ok in [("house", True), ("in order to", True), ("-ism", False), ("ism-", False),
                         ("one two three four five six", False), ("a;b", False), ("ő", False),
                         ("make one's bed", False), ("", False), ("café", True)]:
            with self.subTest(text=text):
                self.assertEqual(bd.usable_text(text), ok)


class CompareBaseFormsTest(unittest.TestCase):
    """The sorting of the engine's headwords against the base forms."""

    def test_verdicts(self):
        bases = {"näki": {"nähdä"}, "koiran": {"koira"}, "on": {"olla"}, "sen": {"se"},
                 "katolle": {"katto"}}
        pairs = [("koiran", "koira"), ("näki", "näki"), ("on", ""), ("sen", "sen jälkeen"),
                 ("katolle", "kato"), ("katolle", "kato"), ("xyz", "xyz")]
        verdicts, differ = cbf.compare(pairs, lambda w: bases.get(w, set()))
        self.assertEqual(dict(verdicts), {"agree": 1, "form": 1, "none": 1, "phrase": 1,
                                          "differ": 2})
        self.assertEqual(differ.most_common(), [(("katolle", "kato", "katto"), 2)])


def translations(d, key):
    """Every translation of a headword, readings in order."""
    return [d.word_at(o) for _, offsets in d.readings(key) for o in offsets]


class PhraseFilterTest(unittest.TestCase):
    """The bulk phrase filter, the "?" strip, the reverse headwords of
    questions and the list of dropped Finnish headwords, on a small fixture."""

    FI_EN = [
        ("näkki", "näkki <n>\nnix\nvedenhaltija\n"),
        ("nähdä", "nähdä <v>\nsee\naistia\n"),
        ("mikä", "mikä <pronoun>\nwhat\nkysymys\n"),
        ("tuli", "tuli <n>\nfire\nliekki\n"),
        ("kuu", "kuu <n>\nmoon\ntaivaankappale\n"),
        ("mitä kuuluu", "mitä kuuluu\nhow are you\ntervehdys\n"),
        ("ole hyvä", "ole hyvä <interjection>\nyou're welcome, please\nkohteliaisuus\n"),
        ("sataa", "sataa <v>\nit is raining, rain\nsää\n"),
        ("näet", "näet <v>\nyou see\nmuoto\n"),
        ("ilmiselvästi", "ilmiselvästi <adv>\nas it were\nselvästi\n"),
    ]
    EN_FI = [
        ("see", "see <v>\nnähdä, ymmärtää\nto perceive\n"),
        ("go", "go <v>\nmennä\nto move\n"),
        ("table", "table <n>\npöytä\nfurniture\n"),
        ("know", "know <v>\ntietää, tuntea\nto be aware\n"),
        ("do", "do <v>\ntehdä\nto perform\n"),
        ("i see", "i see\nymmärrän, vai niin\nI understand\n"),
        ("i do", "i do\ntahdon\nwedding vow\n"),
        ("to go", "to go <adj>\njäljellä, mukaan\nremaining\n"),
        ("on the table", "on the table\nesillä, pöydällä\nunder discussion\n"),
        ("do you know", "do you know\ntunnetko, tiedätkö\nquestion\n"),
        ("do you speak english?", "do you speak english?\npuhutko suomea?\nquestion\n"),
        ("i don't know", "i don't know\nen tiedä\nno idea\n"),
        ("lost", "lost <adj>\nhukassa, kadonnut\nmislaid\n"),
        ("i lost my keys", "i lost my keys\nolen hukannut avaimeni\nmislaid\n"),
        ("miss", "miss <v>\nmyöhästyä, kaivata\nto fail to catch\n"),
        ("need", "need <v>\ntarvita\nto require\n"),
        ("i need # guide", "i need a guide\ntarvitsen oppaan\ntravel\n"),
        ("missed", "missed <adj>\nmyöhästynyt\nnot caught\n"),
        ("i missed the bus", "i missed the bus\nmyöhästyin bussista\nlate\n"),
        ("can opener", "can opener <n>\ntölkinavaaja\ntool\n"),
        ("what?", "what? <pronoun>\nmikä?\nquestion\n"),
        ("how are you", "how are you\nkuinka voit\ngreeting\n"),
        ("don't worry", "don't worry\nälä huoli\ncomfort\n"),
        ("which has", "which has\njolla on\nrelative\n"),
        ("thank you", "thank you <interjection>\nkiitos\ngratitude\n"),
        ("thank you very much", "thank you very much <interjection>\nkiitos paljon\ngratitude\n"),
        ("as it were", "as it were <adv>\nniin sanotusti\nso to speak\n"),
        ("let it be", "let it be <v>\nantaa olla\nto leave alone\n"),
        ("i love you", "i love you\nrakastan sinua\naffection\n"),
        ("love", "love <v>\nrakastaa\nto feel affection\n"),
        ("ask", "ask <v>\nkysyä?\nto question\n"),
        ("what's up", "what's up\nmikä on?\ngreeting\n"),
        ("how much does it cost?", "how much does it cost?\npaljonko se maksaa?\nprice\n"),
        ("take a walk", "take a walk\nkävellä\nto go for a walk\n"),
        ("hire", "hire <v>\nmennä töihin, palkkautua\nto take a job\n"),
        ("go to work", "go to work <v>\nmennä töihin\nto leave for one's job\n"),
        ("up in the air", "up in the air <adj>\nauki\nundecided\n"),
        ("open", "open <adj>\nauki\nnot closed\n"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        freedict, core, cls.out = (os.path.join(root, d) for d in ("freedict", "core", "out"))
        for d in (freedict, core):
            os.makedirs(d)
        write_dictd(freedict, "freedict-fin-eng", cls.FI_EN)
        write_dictd(freedict, "freedict-eng-fin", cls.EN_FI)
        files = {"fi-en.txt": "näki{3}saw\n", "en-fi.txt": "=i am{3}olen\n",
                 "fi-dropped.txt": "# junk\nnäkki\ntulen\n",
                 "en-irregular-verbs.txt": "lose lost lost\n"}
        for name, text in files.items():
            with open(os.path.join(core, name), "w", encoding="utf-8") as f:
                f.write(text)
        base_forms = os.path.join(root, "fi-base-forms.txt")
        with open(base_forms, "w", encoding="utf-8") as f:
            f.write("mennä\ntahdon\nauki\n")
        genitives = os.path.join(root, "fi-genitives.txt")
        with open(genitives, "w", encoding="utf-8") as f:
            f.write("tuli tulen tulien\nkuu kuun kuiden\n")
        cls.table = os.path.join(root, "dropped.tsv")
        bd.build(freedict, core, os.path.join(root, "no-wordnet"), cls.out, genitives,
                 base_forms=base_forms, dropped_table=cls.table)
        cls.fi = rd.open_pair(cls.out, "fi")
        cls.en = rd.open_pair(cls.out, "en")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_phrases(self):
        cases = [
            # (English key, its translations after the filter; [] when dropped)
            ("i see", []),  # a subject and one word: the rules conjugate the verb
            ("i do", []),
            ("to go", []),  # no translation says "go"
            ("on # table", ["pöydällä"]),  # the idiom goes, the literal reading stays
            ("do you know", []),  # a question
            ("do you speak english", []),
            ("i don't know", []),  # a subject and a finite verb: a whole clause
            ("how are you", []),  # a question word and an auxiliary
            ("what's up", []),
            ("don't worry", []),  # a negative imperative
            ("which has", ["jolla on"]),  # a question word and an auxiliary alone
            ("thank you", ["kiitos"]),  # a fixed formula with no subject stays
            ("as it were", ["niin sanotusti"]),  # an adverb stands inside a sentence
            ("let it be", ["antaa olla"]),  # "it" after a verb is its object
            # A subject and a simple past (irregular or in -ed): the rules give
            # the past for the person, where the phrase gave a perfect.
            ("i lost my keys", []),
            ("i missed # bus", []),
            ("i need # guide", []),  # "need" is no past, but a finite verb
            ("can opener", ["tölkinavaaja"]),  # a noun is no phrase of the filter
            ("take # walk", ["kävellä"]),  # no filtered pattern
            ("i am", ["olen"]),  # the hand-kept lexicon is not filtered
        ]
        for key, expected in cases:
            with self.subTest(key=key):
                self.assertEqual(translations(self.en, key), expected)

    def test_question_marks(self):
        # A question is no headword; a translation loses its "?".
        self.assertEqual(translations(self.en, "what"), [])
        self.assertEqual(translations(self.en, "what?"), [])
        self.assertEqual(translations(self.en, "ask"), ["kysyä"])
        for line in self.read("finnish.wds").split(b"\r\n") + self.read("English.wds").split(b"\r\n"):
            self.assertFalse(line.endswith(b"?"), line)

    def test_reverse_headwords_from_questions(self):
        self.assertEqual(translations(self.fi, "puhutko suomea"), [])  # auxiliary first
        self.assertEqual(translations(self.fi, "mikä on"), [])  # too short a question
        self.assertEqual(translations(self.fi, "paljonko se maksaa"), [])  # a whole question
        self.assertEqual(translations(self.fi, "rakastan sinua"), [])  # from a whole clause
        self.assertEqual(translations(self.fi, "kiitos paljon"), ["thank you very much"])

    def test_finnish_clause_translations(self):
        cases = [
            # (Finnish key, its translations after the filter; [] when dropped)
            ("mitä kuuluu", []),  # given as a question
            ("ole hyvä", ["please"]),  # "you're welcome" goes, the formula stays
            ("sataa", ["rain"]),  # a verb in its dictionary form: its base form
            ("näet", ["you see"]),  # a personal form keeps its subject
            ("ilmiselvästi", ["as it were"]),  # an adverb
        ]
        for key, expected in cases:
            with self.subTest(key=key):
                self.assertEqual(translations(self.fi, key), expected)

    def test_reverse_headwords_match_phrase_with_phrase(self):
        # A Finnish phrase reads first as the English phrase that gives it,
        # a Finnish word as the English word, whichever entry came first.
        self.assertEqual(translations(self.fi, "mennä töihin"), ["go to work", "hire"])
        self.assertEqual(translations(self.fi, "auki"), ["open", "up in the air"])

    def test_dropped_finnish_headword(self):
        self.assertEqual(translations(self.fi, "näkki"), [])
        self.assertEqual(translations(self.fi, "näki"), ["saw"])
        # A dropped form is not made again as a genitive ("tulen": I come);
        # the other forms are.
        self.assertEqual(translations(self.fi, "tulen"), [])
        self.assertEqual(translations(self.fi, "tulien"), ["fire"])
        self.assertEqual(translations(self.fi, "kuiden"), ["moon"])

    def test_table_lists_what_was_dropped(self):
        with open(self.table, encoding="utf-8") as f:
            rows = {line.split("\t")[0]: line.rstrip("\n").split("\t")[1:]
                    for line in f if not line.startswith("#")}
        self.assertEqual(rows["on # table"], ["preposition", "esillä"])
        self.assertEqual(rows["to go"], ["to", "jäljellä | mukaan"])
        self.assertEqual(rows["do you know"], ["question", "tunnetko | tiedätkö"])
        self.assertEqual(rows["i see"][0], "subject clause")
        self.assertEqual(rows["i don't know"], ["subject clause", "en tiedä"])
        self.assertEqual(rows["how are you"][0], "question")
        self.assertEqual(rows["don't worry"][0], "imperative")
        self.assertEqual(rows["mitä kuuluu"], ["fi question", "how are you"])
        self.assertEqual(rows["rakastan sinua"], ["fi subject clause", "i love you"])
        self.assertNotIn("thank you", rows)

    def read(self, name):
        with open(os.path.join(self.out, name), "rb") as f:
            return f.read()


@unittest.skipUnless(os.path.isfile(os.path.join(os.environ.get("KELVOR_PROGRAM_DIR", "/nonexistent"),
                                                 "Finnish.db")), "the built files are not there")
class ShippedFilesTest(unittest.TestCase):
    """The files the build wrote into the program's folder."""

    def test_everyday_words(self):
        folder = os.environ["KELVOR_PROGRAM_DIR"]
        fi, en = rd.open_pair(folder, "fi"), rd.open_pair(folder, "en")
        for d, key, expected in [(fi, "talo", "house"), (fi, "koira", "dog"), (fi, "juosta", "run"),
                                 (en, "house", "talo"), (en, "run", "juosta"), (en, "dog", "koira")]:
            with self.subTest(key=key):
                self.assertEqual(d.translate(key)[0], expected)

    def test_core_lexicon_entries_come_out_as_written(self):
        folder = os.environ["KELVOR_PROGRAM_DIR"]
        for source in ("fi", "en"):
            d = rd.open_pair(folder, source)
            closed = set()
            core = bd.read_core_files(os.path.join(SOURCE, "data", "core-lexicon"), source, closed)
            for key, readings in core.items():
                with self.subTest(key=key):
                    got = [c for c, _ in d.readings(key)]
                    # The hand-kept readings come first; a closed headword has no others.
                    self.assertEqual(got if key in closed else got[:len(readings)],
                                     [r.cls for r in readings])
                    first = d.readings(key)[0][1][0]
                    self.assertEqual(d.word_at(first), readings[0].translations[0])


if __name__ == "__main__":
    unittest.main()
