"""Tests of the resource file Kelvor.mph and of its builder.

The built file is read the way the program reads it: the interface texts from
the line after the first "zzzzz" line, the synonym part from the line after
the morphology part's end line, the morphology part unscrambled with the
running counter and walked section by section.
"""

import collections
import contextlib
import io
import os
import re
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get(
    "KELVOR_SOURCE_DIR",
    os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
RESOURCE_FILE = os.environ.get("KELVOR_RESOURCE_FILE", "")
WORDNET_DIR = os.environ.get("KELVOR_WORDNET_DIR", "/usr/share/wordnet")
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools", "resource"))

import build_resource as br  # noqa: E402

SHIFT_CYCLE = 7

# The slots the windows read, and what reads them.
WINDOW_SLOTS = {
    1: "File menu", 2: "Edit menu", 12: "File menu item", 17: "Cut", 18: "Copy",
    19: "Paste", 20: "separator", 21: "Select all", 24: "Source menu",
    70: "exit question", 71: "both panes hold text", 82: "interrupt question",
    77: "class option noun", 78: "class option verb", 79: "class option modifier",
    80: "class option other", 123: "Find next", 124: "Replace", 125: "Replace all",
    195: "unknown-words tooltip", 410: "Finnish language label",
    414: "English language label", 435: "Clear left", 436: "Print (hidden)",
    437: "Find (hidden)", 438: "Help label", 439: "Translate", 440: "Dictionary",
    441: "Own database", 442: "Print (hidden)", 443: "Clear right",
}


def unscramble_stream(stored_lines):
    """The loader's unscrambling: one counter for the whole morphology part."""
    counter = 0
    for stored in stored_lines:
        out = bytearray()
        for b in stored:
            counter += 1
            if counter > SHIFT_CYCLE:
                counter = 1
            if b - counter >= 0:
                out.append(b - counter)
        yield out.decode("cp1252", errors="replace")


def read_sections(stored_lines):
    """Walks the morphology part like the loader: {section: [data lines + marker]}."""
    texts = unscramble_stream(stored_lines)
    next(texts)  # header
    next(texts)  # title of section 1
    sections = {}
    for number in range(1, 25):
        marker = "**" if number == 1 else "***"
        lines = []
        while True:
            line = next(texts)
            lines.append(line)
            if line.startswith(marker):
                break
        sections[number] = lines
        next(texts)  # title of the next section, or the closing line
    return sections


class BuiltFile:
    """The built file split into the lines each reader sees."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        self.data = data
        lines = data.split(b"\r\n")
        assert lines[-1] == b"", "the file ends with CR LF"
        self.lines = lines[:-1]

    def morphology_stored(self):
        end = next(i for i, l in enumerate(self.lines) if l.startswith(b"xxxxx"))
        return self.lines[:end + 1], end + 1

    def synonym_start(self):
        """1-based byte position of the line after the morphology end line."""
        _, after = self.morphology_stored()
        return sum(len(l) + 2 for l in self.lines[:after]) + 1

    def find_synonym(self, word):
        """The dictionary window's search from the synonym start."""
        key = (word.lower().strip() + " (").encode("cp1252")
        rest = self.data[self.synonym_start() - 1:].split(b"\r\n")
        for line in rest:
            if line.startswith(key):
                return line.decode("cp1252")
            if line.startswith(b"zzzzz"):
                return ""
        return ""

    def interface_blocks(self):
        """English texts, Finnish texts (slot k at index k), English and Finnish help."""
        i = next(i for i, l in enumerate(self.lines) if l.startswith(b"zzzzz")) + 1
        blocks = []
        for _ in range(4):
            block = []
            while not self.lines[i].startswith(b"xxxxx"):
                block.append(self.lines[i].decode("cp1252"))
                i += 1
            i += 1
            blocks.append(block)
        english = [""] + blocks[0]
        finnish = [""] + blocks[1]
        return english, finnish, blocks[2], blocks[3]


@unittest.skipUnless(RESOURCE_FILE and os.path.exists(RESOURCE_FILE),
                     "the built Kelvor.mph is not there (set KELVOR_RESOURCE_FILE)")
class BuiltResourceFileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.file = BuiltFile(RESOURCE_FILE)

    def test_every_window_slot_has_a_text_in_both_languages(self):
        english, finnish, _, _ = self.file.interface_blocks()
        self.assertLessEqual(len(english), 1500)
        self.assertEqual(len(english), len(finnish), "both blocks hold the same slots")
        for slot, place in WINDOW_SLOTS.items():
            with self.subTest(slot=slot, place=place):
                self.assertGreater(len(english), slot)
                self.assertTrue(english[slot].strip(), f"English slot {slot} is empty")
                self.assertTrue(finnish[slot].strip(), f"Finnish slot {slot} is empty")
        self.assertEqual(english[20], "-")
        self.assertEqual(finnish[20], "-")
        self.assertNotEqual(english[439], finnish[439])

    def test_help_texts_describe_the_program_in_both_languages(self):
        english, finnish, help_en, help_fi = self.file.interface_blocks()
        for name, text, slots in (("English", "\n".join(help_en), english),
                                  ("Finnish", "\n".join(help_fi), finnish)):
            with self.subTest(help=name):
                self.assertGreater(len(text), 1000)
                for must in ("Ctrl+T", "Ctrl+F", "Ctrl+D", "Ctrl+E", "Esc"):
                    self.assertIn(must, text)
                self.assertNotRegex(text.lower(), r"\bprint|tulost")
                # the help names the action labels as the window shows them
                for slot in (435, 439, 440, 441):
                    self.assertIn(slots[slot].upper(), text)

    def test_synonym_lines_are_found_the_way_the_dictionary_window_searches(self):
        for word, expect in (("good", "bad"), ("big", "large"), ("house", "noun:"),
                             ("Good ", "bad")):
            with self.subTest(word=word):
                line = self.file.find_synonym(word)
                self.assertTrue(line.startswith(word.lower().strip() + " ("), line)
                self.assertIn(expect, line)
                self.assertTrue(line.endswith(")"))
        self.assertEqual(self.file.find_synonym("qwzxv"), "")

    def test_no_line_before_the_interface_texts_begins_zzzzz_but_the_marker(self):
        zzzzz = [i for i, l in enumerate(self.file.lines) if l.startswith(b"zzzzz")]
        self.assertEqual(len(zzzzz), 1)
        _, after = self.file.morphology_stored()
        self.assertGreater(zzzzz[0], after)

    def test_morphology_part_frames_every_section(self):
        stored, _ = self.file.morphology_stored()
        self.assertEqual(stored[-1], b"xxxxx")
        sections = read_sections(stored[:-1])
        self.assertTrue(sections[1][-1].startswith("**"))
        for number in range(2, 25):
            self.assertTrue(sections[number][-1].startswith("***"), number)

    def test_irregular_verbs_and_postpositions_are_in_their_sections(self):
        stored, _ = self.file.morphology_stored()
        sections = read_sections(stored[:-1])
        verbs = "".join(sections[5])
        for record in ("*go#went,gone%", "*be#was,been%", "*come#came,come%",
                       "*take#took,taken%", "*put#put,put%", "*read#read,read%"):
            self.assertIn(record, verbs)
        for form in ("went", "gone"):
            self.assertRegex(verbs, r"[#,]" + form + r"[,%]")
        postpositions = "".join(sections[6])
        for word in ("alla", "kanssa", "jälkeen", "ennen", "ilman"):
            self.assertIn(" " + word + " ", postpositions)


class ScrambleTest(unittest.TestCase):
    def test_round_trip_across_lines_and_the_wrap(self):
        lines = ["Kelvor header", "#luvan#lupien#luvat#", "", "äöå ÄÖÅ /koira#", "***"]
        scrambler = br.Scrambler()
        stored = [scrambler.scramble(line) for line in lines]
        self.assertEqual(list(unscramble_stream(stored)), lines)
        self.assertEqual(scrambler.counter, sum(map(len, lines)) % SHIFT_CYCLE or SHIFT_CYCLE)

    def test_the_same_text_is_stored_differently_at_another_place(self):
        scrambler = br.Scrambler()
        first = scrambler.scramble("abc")
        second = scrambler.scramble("abc")
        self.assertEqual(first, bytes([ord("a") + 1, ord("b") + 2, ord("c") + 3]))
        self.assertEqual(second, bytes([ord("a") + 4, ord("b") + 5, ord("c") + 6]))
        third = scrambler.scramble("a")
        self.assertEqual(third, bytes([ord("a") + 7]))
        self.assertEqual(scrambler.scramble("a"), bytes([ord("a") + 1]))

    def test_characters_that_would_overflow_or_become_line_ends_are_refused(self):
        for text in ("ü", "ÿ", "ø x ù", "tab\there"):
            with self.subTest(text=text):
                with self.assertRaises(br.ResourceError):
                    br.check_scramblable(text, "test")
        br.check_scramblable("øæåäö ÄÖÅ", "test")  # ø is 248: 248 + 7 = 255 still fits


class SourceChecksTest(unittest.TestCase):
    """The builder fails on a source that breaks a constraint of the file."""

    def make_tree(self, files):
        root = tempfile.TemporaryDirectory()
        self.addCleanup(root.cleanup)
        os.makedirs(os.path.join(root.name, "data", "resource"))
        os.makedirs(os.path.join(root.name, "data", "morphology"))
        defaults = {
            "data/resource/irregular-verbs.txt": "*go#went,gone%\n",
            "data/resource/postpositions.txt": "alla alle\n",
        }
        defaults.update(files)
        for name, text in defaults.items():
            with open(os.path.join(root.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        return root.name

    def section7(self, cells=1711):
        # cells - 1 key cells, then a marker line that fills the last cell and
        # opens the next one
        keys = "".join("/%04d" % i for i in range(cells - 1)).replace("0", "a")
        return f"title\n{keys}\n*****/\n"

    def test_well_framed_sections_pass(self):
        tree = self.make_tree({
            "data/morphology/section-01.txt": "title\n#a#b#\n**\n",
            "data/morphology/section-07.txt": self.section7(),
        })
        sections = br.morphology_sections(tree)
        self.assertEqual(sections[5], ["English irregular verbs (data/resource/irregular-verbs.txt)",
                                       "*go#went,gone%", "***"])
        self.assertEqual(sections[6][1], " alla alle ")
        self.assertEqual(sections[3], ["Section 03 (empty)", "***"])
        self.assertEqual(len("".join(sections[7][1:])), 8556)

    def test_broken_sources_are_refused(self):
        cases = {
            "data line ends section early": {"data/morphology/section-03.txt": "t\n***x\n/a#b\n***\n"},
            "no marker line": {"data/morphology/section-09.txt": "t\n/a#b\n"},
            "section 1 without its marker": {"data/morphology/section-01.txt": "t\n#a#\n*x\n"},
            "overflowing character": {"data/morphology/section-09.txt": "t\n/ü#u\n***\n"},
            "section 7 too short": {"data/morphology/section-07.txt": self.section7(1700)},
            "section 7 misaligned key": {"data/morphology/section-07.txt":
                                         self.section7().replace("/aaa1", "a/aa1", 1)},
            "section 8 misaligned key": {"data/morphology/section-08.txt": "t\n/abcde/abcd/\n***\n"},
            "section 8 more cells than section 2 rows": {
                "data/morphology/section-02.txt": "t\n#a#\n***\n",
                "data/morphology/section-08.txt": "t\n/abcde/abcdf/abcdg\n***\n"},
            "section 1 too many rows": {"data/morphology/section-01.txt":
                                        "t\n" + "#a#\n" * 1950 + "**\n"},
            "bad verb record": {"data/resource/irregular-verbs.txt": "*go#went%\n"},
            "built-in verb repeated": {"data/resource/irregular-verbs.txt": "*abide#abode,abode%\n"},
            "bad postposition": {"data/resource/postpositions.txt": "alla ***\n"},
        }
        for name, files in cases.items():
            with self.subTest(case=name):
                tree = self.make_tree(files)
                with self.assertRaises(br.ResourceError):
                    br.morphology_sections(tree)

    def test_interface_and_help_sources_are_checked(self):
        good = "".join(f"{s}\tE{s}\tF{s}\n" for s in br.REQUIRED_SLOTS)
        tree = self.make_tree({"data/resource/interface-texts.txt": good})
        path = os.path.join(tree, "data/resource/interface-texts.txt")
        self.assertEqual(br.read_interface_texts(path)[439], ("E439", "F439"))
        cases = {
            "missing window slot": good.replace("439\tE439\tF439\n", ""),
            "marker in a text": good + "500\txxxxx\tx\n",
            "empty Finnish text": good + "500\tE\t \n",
            "slot twice": good + "439\tE\tF\n",
            "slot beyond 1499": good + "1500\tE\tF\n",
            "no tab": good + "500 E F\n",
        }
        for name, text in cases.items():
            with self.subTest(case=name):
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.assertRaises(br.ResourceError):
                    br.read_interface_texts(path)
        help_path = os.path.join(tree, "help.txt")
        with open(help_path, "w", encoding="utf-8") as f:
            f.write("Help\nxxxxx and more\n")
        with self.assertRaises(br.ResourceError):
            br.read_help(help_path)

    def test_the_command_fails_with_a_message_and_writes_nothing(self):
        tree = self.make_tree({"data/morphology/section-09.txt": "t\n/ü#u\n***\n"})
        output = os.path.join(tree, "Kelvor.mph")
        stderr = io.StringIO()
        with contextlib.redirect_stderr(stderr):
            status = br.main(["--source-dir", tree, "--output", output])
        self.assertEqual(status, 1)
        self.assertIn("section-09.txt:2", stderr.getvalue())
        self.assertIn("overflow", stderr.getvalue())
        self.assertFalse(os.path.exists(output))

    def test_morphology_end_line_is_stored_plain(self):
        tree = self.make_tree({})
        stored = br.build_morphology_part(br.morphology_sections(tree))
        self.assertEqual(stored[-1], b"xxxxx")
        self.assertFalse(any(line.startswith((b"xxxxx", b"zzzzz")) for line in stored[:-1]))
        sections = read_sections(stored[:-1])
        self.assertEqual(sections[5], ["*go#went,gone%", "***"])


@unittest.skipUnless(os.path.exists(os.path.join(WORDNET_DIR, "verb.exc")),
                     "WordNet's verb.exc is not there (Debian package wordnet-base)")
class IrregularVerbListTest(unittest.TestCase):
    """The hand-kept list against WordNet's irregular forms."""

    # Irregular in WordNet but archaic, rare, dialectal, or a modal; the list
    # leaves them out on purpose.
    LEFT_OUT = set("""
    aby address backbite backslide begird bename bespeak bestrew bestride betake
    bethink bless bypass chide clepe cleave clothe coordinate countersink curse
    dow enwind flyblow fordo foredo foreknow forerun foreshow forespeak forspeak forswear
    gainsay geld gild gin gird gnaw grave grip hacksaw indwell interlay interweave
    inweave ken ko lade may melt misbecome misdeal misspell outdraw outgo outlay
    outride outshoot outstand outthink outwear overbid overblow overbuild
    overdrive overflow overfly overlay overlie overpass oversell oversew
    overspill overwind pasquinade pen quartersaw reave reeve rehear resew resit
    rive shend shew sightsee ski skydive sneak soothsay spellbind squeegee stave
    strow torrefy transfix transship typewrite unbend unclothe underbuy undergird
    underlay undershoot unlay unlearn unreeve unsay unsling unspeak unstick
    unstring unswear unteach unthink untread upbuild upheave uprise upspring
    upsweep upswell upswing whipsaw wiredraw work
    """.split())
    # Verbs whose past and participle are the base itself: verb.exc does not
    # list them, so they are named here.
    UNCHANGED = set("bet burst cast cost cut hit hurt let put read set shed shut "
                    "slit split spread upset broadcast bid".split())

    @classmethod
    def setUpClass(cls):
        cls.exc = collections.defaultdict(set)
        with open(os.path.join(WORDNET_DIR, "verb.exc")) as f:
            for line in f:
                form, *bases = line.split()
                for base in bases:
                    cls.exc[base].add(form)
        path = os.path.join(SOURCE_DIR, "data", "resource", "irregular-verbs.txt")
        cls.records = [tuple(br.IRREGULAR_RECORD.match(r).groups())
                       for r in br.read_irregular_verbs(path)]

    def test_every_form_is_the_base_a_regular_form_or_a_wordnet_form(self):
        for base, past, participle in self.records:
            for form in (past, participle):
                with self.subTest(verb=base, form=form):
                    regular = form.endswith("ed") and form.startswith(base.rstrip("e")[:-1])
                    self.assertTrue(form == base or regular or form in self.exc[base],
                                    f"{form!r} is not a form of {base!r} in WordNet")

    def test_no_common_irregular_verb_is_missing(self):
        listed = {base for base, _, _ in self.records} | br.BUILT_IN_IRREGULAR_BASES
        irregular = {base for base, forms in self.exc.items()
                     if re.fullmatch(r"[a-z]+", base)
                     and any(not f.endswith(("ed", "ing", "s")) for f in forms)}
        missing = sorted((irregular | self.UNCHANGED) - listed - self.LEFT_OUT)
        self.assertEqual(missing, [])
        self.assertGreaterEqual(len({base for base, _, _ in self.records}), 200)

    def test_first_record_of_a_verb_gives_its_standard_forms(self):
        first = {}
        for base, past, participle in self.records:
            first.setdefault(base, (past, participle))
        for base, forms in (("be", ("was", "been")), ("have", ("had", "had")),
                            ("do", ("did", "done")), ("go", ("went", "gone")),
                            ("get", ("got", "got")), ("lie", ("lay", "lain")),
                            ("burn", ("burned", "burned"))):
            self.assertEqual(first[base], forms, base)


if __name__ == "__main__":
    unittest.main()
