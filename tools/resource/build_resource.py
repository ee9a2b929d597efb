#!/usr/bin/env python3
"""Builds the resource file Kelvor.mph from the readable sources.

The file holds six parts, each ended by a marker line, in Windows-1252 with
CR LF line ends:

  1. the morphology part: a header line, 24 table sections (title line, data
     lines, end-marker line) and a closing title line, every line scrambled
     with a running shift; then the plain end line "xxxxx";
  2. the synonym and antonym lines (from WordNet), ended by "zzzzz";
  3. the English interface texts, line k holding slot k, ended by "xxxxx";
  4. the Finnish interface texts in the same slot order, ended by "xxxxx";
  5. the English help text, ended by "xxxxx";
  6. the Finnish help text, ended by "xxxxx".

Sources (all UTF-8 holding only Windows-1252 characters):
  data/morphology/section-NN.txt   sections 01..24 (except 05 and 06), when
                                   present: title line, data lines, marker line
  data/resource/irregular-verbs.txt   section 05, one "*base#past,participle%"
                                      record per line
  data/resource/postpositions.txt     section 06, words separated by blanks
  data/resource/interface-texts.txt   slot<TAB>English<TAB>Finnish
  data/resource/help-en.txt, help-fi.txt
  WordNet (Debian package wordnet-base) for the synonym lines, restricted to
  the headwords of English.db when that file exists.

Every constraint the reader relies on is checked; a broken one stops the
build with a message naming the file and line.

Standard library only.
"""

import argparse
import os
import re
import sys

# The running shift: the counter starts at 0 when the morphology part begins,
# grows by one per character (line ends excluded) and wraps to 1 after this
# many steps. The loader uses the same value.
SHIFT_CYCLE = 7

SECTION_COUNT = 24
# Sections generated here from data/resource rather than read from a file.
IRREGULAR_VERB_SECTION = 5
POSTPOSITION_SECTION = 6

# Row limits of the noun paradigm table: section 1 fills rows 1.., section 2
# rows 1951..3000.
SECTION1_MAX_ROWS = 1950
SECTION2_MAX_ROWS = 3000 - 1950
# Section 7 with its marker line: 1711 cells of five characters and the "/"
# that opens cell 1712, where the built-in keys continue.
SECTION7_LENGTH = 8556
SECTION7_CELL = 5
SECTION8_CELL = 6

MAX_INTERFACE_TEXTS = 1499

# The interface-text slots the windows and the resource loader read. Every one
# of them must hold a text in both languages.
REQUIRED_SLOTS = (
    [1, 2, 12, 17, 18, 19, 20, 21, 24, 70, 71, 77, 78, 79, 80, 82,
     123, 124, 125, 195, 410, 414]
    + list(range(435, 444)))

# Bases of the irregular verb records the loader appends by itself; the hand
# list must not repeat them.
BUILT_IN_IRREGULAR_BASES = frozenset("""
abide bereave beseech browbeat deepfreeze fit forecast forego forgo hamstring
heave inset knit miscast misgive mishear mislead misread misspend mow outbid
outfight outgrow outrun outsell overbear overcast overeat overfeed overhang
overhear overpay override overshoot prepay prove quit rebind recast reread
resell restring retake rethink rid shave shear shit shred shrive smite sweat
swell thrive thrust typeset unbind undercut underwrite unfreeze unmake wed wet
""".split())

IRREGULAR_RECORD = re.compile(r"^\*([a-z]+)#([a-z]+),([a-z]+)%$")

# Most synonyms shown per part of speech, and most antonyms per word.
MAX_SYNONYMS_PER_POS = 10
MAX_ANTONYMS = 6
# Longest synonym shown, in words.
MAX_SYNONYM_WORDS = 3
# Senses taken for a word that WordNet's tagged texts never show.
UNTAGGED_SENSES = 1

WORDNET_POS = [("n", "noun"), ("v", "verb"), ("a", "adjective"), ("r", "adverb")]
WORDNET_FILE_SUFFIX = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}


class ResourceError(Exception):
    """A source breaks a constraint of the resource file."""


# ---------------------------------------------------------------------------
# Text checks and the scramble


def check_cp1252(text, where):
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as e:
        raise ResourceError(
            f"{where}: character {text[e.start]!r} cannot be stored in Windows-1252")


def cp1252_code(ch):
    return ch.encode("cp1252")[0]


def check_scramblable(text, where):
    """Refuses characters that the running shift cannot store in one byte.

    A character is stored as its code plus a shift of 1..SHIFT_CYCLE; codes
    below 32 could turn into line ends once shifted.
    """
    check_cp1252(text, where)
    for ch in text:
        code = cp1252_code(ch)
        if code + SHIFT_CYCLE > 255:
            raise ResourceError(
                f"{where}: character {ch!r} (code {code}) would overflow a byte "
                f"once shifted by up to {SHIFT_CYCLE}")
        if code < 32:
            raise ResourceError(
                f"{where}: control character (code {code}) cannot be stored scrambled")


class Scrambler:
    """Adds the running shift to each character; the counter runs across lines."""

    def __init__(self, cycle=SHIFT_CYCLE):
        self.cycle = cycle
        self.counter = 0

    def _next(self):
        self.counter += 1
        if self.counter > self.cycle:
            self.counter = 1
        return self.counter

    def scramble(self, text):
        """Returns the stored bytes of one line (without its line end)."""
        out = bytearray()
        for ch in text:
            code = cp1252_code(ch) + self._next()
            if code > 255:
                raise ResourceError(f"character {ch!r} overflows a byte once shifted")
            out.append(code)
        return bytes(out)


# ---------------------------------------------------------------------------
# Reading sources


def read_lines(path):
    """Lines of a UTF-8 text file without their line ends."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if text.startswith("\ufeff"):
        text = text[1:]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [line[:-1] if line.endswith("\r") else line for line in lines]


def section_marker(number):
    return "**" if number == 1 else "***"


def check_section(number, lines, where):
    """Checks the framing of one section: title, data lines, marker line."""
    marker = section_marker(number)
    if len(lines) < 2:
        raise ResourceError(f"{where}: a section needs a title line and a marker line")
    if not lines[-1].startswith(marker):
        raise ResourceError(f"{where}: the last line must begin {marker!r}")
    for i, line in enumerate(lines[1:-1], start=2):
        if line.startswith(marker):
            raise ResourceError(
                f"{where}:{i}: a data line begins {marker!r} and would end the section early")
    for i, line in enumerate(lines, start=1):
        check_scramblable(line, f"{where}:{i}")


def check_cells(number, joined, cell, where):
    """Every "/" of a key list must open a cell, so that a hit names its row."""
    for pos, ch in enumerate(joined, start=1):
        if ch == "/" and (pos - 1) % cell != 0:
            raise ResourceError(
                f"{where}: section {number}: '/' at character {pos} is not at the start "
                f"of a cell of {cell} characters")


def check_section_sizes(sections, present):
    """The row limits and the cell arithmetic of the key sections."""
    rows1 = len(sections[1]) - 1  # data lines and marker line
    if rows1 > SECTION1_MAX_ROWS:
        raise ResourceError(
            f"section 1 has {rows1} rows; at most {SECTION1_MAX_ROWS} fit before section 2's rows")
    rows2 = len(sections[2]) - 1
    if rows2 > SECTION2_MAX_ROWS:
        raise ResourceError(f"section 2 has {rows2} rows; at most {SECTION2_MAX_ROWS} fit")
    if 7 in present:
        joined = "".join(sections[7][1:])
        if len(joined) != SECTION7_LENGTH:
            raise ResourceError(
                f"section 7 with its marker line is {len(joined)} characters long; "
                f"it must be {SECTION7_LENGTH} (1711 cells and the '/' of cell 1712)")
        if not joined.endswith("/"):
            raise ResourceError("section 7 must end with the '/' that opens cell 1712")
        check_cells(7, joined, SECTION7_CELL, "section 7")
    if 8 in present:
        joined = "".join(sections[8][1:])
        check_cells(8, joined, SECTION8_CELL, "section 8")
        keys = joined.count("/")
        if 2 in present and keys > rows2:
            raise ResourceError(
                f"section 8 has {keys} cells but section 2 only {rows2} rows")


def read_irregular_verbs(path):
    lines = []
    seen = set()
    for n, line in enumerate(read_lines(path), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        m = IRREGULAR_RECORD.match(line)
        where = f"{path}:{n}"
        if not m:
            raise ResourceError(f"{where}: not a record '*base#past,participle%': {line!r}")
        if m.group(1) in BUILT_IN_IRREGULAR_BASES:
            raise ResourceError(f"{where}: {m.group(1)!r} is one of the built-in records")
        if line in seen:
            raise ResourceError(f"{where}: record repeated: {line!r}")
        seen.add(line)
        lines.append(line)
    return lines


def read_postpositions(path):
    """Each source line becomes one run of words with a blank at both ends."""
    lines = []
    for n, line in enumerate(read_lines(path), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        for w in words:
            if not re.fullmatch(r"[a-zåäö]+", w):
                raise ResourceError(f"{path}:{n}: not a lower-case Finnish word: {w!r}")
        lines.append(" " + " ".join(words) + " ")
    return lines


def read_interface_texts(path):
    """Returns {slot: (english, finnish)}."""
    texts = {}
    for n, line in enumerate(read_lines(path), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{n}"
        fields = line.split("\t")
        if len(fields) != 3:
            raise ResourceError(f"{where}: expected slot<TAB>English<TAB>Finnish")
        slot_text, english, finnish = fields
        if not slot_text.isdigit():
            raise ResourceError(f"{where}: slot {slot_text!r} is not a number")
        slot = int(slot_text)
        if not 1 <= slot <= MAX_INTERFACE_TEXTS:
            raise ResourceError(f"{where}: slot {slot} outside 1..{MAX_INTERFACE_TEXTS}")
        if slot in texts:
            raise ResourceError(f"{where}: slot {slot} given twice")
        for text in (english, finnish):
            if not text.strip():
                raise ResourceError(f"{where}: slot {slot} has an empty text")
            check_cp1252(text, where)
            check_plain_line(text, where)
        texts[slot] = (english, finnish)
    missing = [s for s in REQUIRED_SLOTS if s not in texts]
    if missing:
        raise ResourceError(f"{path}: no text for slots {missing}")
    return texts


def check_plain_line(text, where):
    """A plain line must not end its part early nor hide a line end."""
    if text.startswith("xxxxx") or text.startswith("zzzzz"):
        raise ResourceError(f"{where}: a line may not begin 'xxxxx' or 'zzzzz'")
    if any(ord(ch) < 32 for ch in text):
        raise ResourceError(f"{where}: control characters are not allowed")


def read_help(path):
    lines = read_lines(path)
    for n, line in enumerate(lines, start=1):
        check_cp1252(line, f"{path}:{n}")
        check_plain_line(line, f"{path}:{n}")
    if not any(line.strip() for line in lines):
        raise ResourceError(f"{path}: the help text is empty")
    return lines


# ---------------------------------------------------------------------------
# Synonym lines from WordNet


def clean_lemma(word):
    """WordNet writes blanks as "_" and marks some adjectives "(a)", "(p)"."""
    word = re.sub(r"\((a|p|ip)\)$", "", word)
    return word.replace("_", " ")


def parse_wordnet_data(path):
    """{offset: (synset type, [words], [(symbol, offset, pos, source, target)])}."""
    synsets = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue  # licence header
            fields = line.split(" | ", 1)[0].split()
            offset, ss_type = fields[0], fields[2]
            w_cnt = int(fields[3], 16)
            words = [clean_lemma(fields[4 + 2 * i]) for i in range(w_cnt)]
            i = 4 + 2 * w_cnt
            p_cnt = int(fields[i])
            pointers = []
            for j in range(p_cnt):
                sym, poff, ppos, st = fields[i + 1 + 4 * j: i + 5 + 4 * j]
                pointers.append((sym, poff, ppos, int(st[:2], 16), int(st[2:], 16)))
            synsets[offset] = (ss_type, words, pointers)
    return synsets


def parse_wordnet_index(path):
    """{lemma: (number of senses, [offsets of its common senses in sense order])}.

    The common senses are those WordNet has seen in its tagged texts; for a
    word seen in none, its first UNTAGGED_SENSES senses.
    """
    index = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            fields = line.split()
            lemma = fields[0]
            p_cnt = int(fields[3])
            tagged = int(fields[4 + p_cnt + 1])
            offsets = fields[4 + p_cnt + 2:]
            index[lemma] = (len(offsets), offsets[:tagged if tagged > 0 else UNTAGGED_SENSES])
    return index


def synset_antonyms(data_for, data, offset, word_number):
    """Antonyms of one word of a synset: its own, else those of its synset.

    An adjective satellite takes the antonyms of the head it is similar to.
    """
    ss_type, words, pointers = data[offset]
    found = []

    def add(sym_filter_source):
        for sym, poff, ppos, src, tgt in pointers:
            if sym == "!" and sym_filter_source(src):
                target_words = data_for(ppos)[poff][1]
                if tgt:
                    found.append(target_words[tgt - 1])
                else:
                    found.extend(target_words)

    add(lambda src: src in (0, word_number))
    if not found:
        add(lambda src: True)
    if not found and ss_type == "s":
        for sym, poff, ppos, _, _ in pointers:
            if sym == "&":
                head = data_for(ppos)[poff]
                for hsym, hoff, hpos, _, htgt in head[2]:
                    if hsym == "!":
                        target_words = data_for(hpos)[hoff][1]
                        found.extend([target_words[htgt - 1]] if htgt else target_words)
    return found


def load_headwords(english_db):
    words = set()
    with open(english_db, "rb") as f:
        for raw in f:
            line = raw.decode("cp1252", errors="replace").rstrip("\r\n")
            head = line.split(";", 1)[0].strip()
            if head:
                words.add(head.lower())
    return words


def build_synonym_lines(wordnet_dir, headwords=None):
    """One line per lower-case English word:

    word (adjective: a, b; noun: c, d; antonyms: e, f)

    Parts of speech come in the order of how many senses the word has in each
    (most first); synonyms in WordNet's sense order. Words with neither
    synonyms nor antonyms get no line. With headwords given, only those words.
    """
    for pos in WORDNET_FILE_SUFFIX.values():
        for kind in ("data", "index"):
            path = os.path.join(wordnet_dir, f"{kind}.{pos}")
            if not os.path.exists(path):
                raise ResourceError(
                    f"WordNet file {path} not found: install the Debian package wordnet-base")
    data = {p: parse_wordnet_data(os.path.join(wordnet_dir, f"data.{s}"))
            for p, s in WORDNET_FILE_SUFFIX.items()}
    index = {p: parse_wordnet_index(os.path.join(wordnet_dir, f"index.{s}"))
             for p, s in WORDNET_FILE_SUFFIX.items()}

    def data_for(pos):
        return data["a" if pos == "s" else pos]

    lemmas = set()
    for p in index:
        for lemma in index[p]:
            if re.fullmatch(r"[a-z][a-z'-]*", lemma) and not lemma.startswith("zzzzz"):
                lemmas.add(lemma)
    if headwords is not None:
        lemmas &= headwords

    lines = []
    for lemma in sorted(lemmas):
        groups = []
        antonyms = []
        for p, label in WORDNET_POS:
            if lemma not in index[p]:
                continue
            sense_count, offsets = index[p][lemma]
            synonyms = []
            for off in offsets:
                ss_type, words, _ = data[p][off]
                number = next((i for i, w in enumerate(words, start=1)
                               if w.lower() == lemma), 0)
                for w in words:
                    if (w.lower() != lemma and w not in synonyms and w == w.lower()
                            and len(w.split()) <= MAX_SYNONYM_WORDS):
                        synonyms.append(w)
                for a in synset_antonyms(data_for, data[p], off, number):
                    if a.lower() != lemma and a not in antonyms and a == a.lower():
                        antonyms.append(a)
            if synonyms:
                groups.append((sense_count, label, synonyms[:MAX_SYNONYMS_PER_POS]))
        groups.sort(key=lambda g: -g[0])  # stable: ties keep noun, verb, adj, adv
        parts = [f"{label}: {', '.join(words)}" for _, label, words in groups]
        if antonyms:
            parts.append(f"antonyms: {', '.join(antonyms[:MAX_ANTONYMS])}")
        if parts:
            line = f"{lemma} ({'; '.join(parts)})"
            try:
                line.encode("cp1252")
            except UnicodeEncodeError:
                continue
            lines.append(line)
    return lines


# ---------------------------------------------------------------------------
# Assembling the file


def morphology_sections(source_dir):
    """{section number: its lines (title, data lines, marker line)}, checked."""
    sections = {}
    present = set()
    resource_dir = os.path.join(source_dir, "data", "resource")
    for number in range(1, SECTION_COUNT + 1):
        if number == IRREGULAR_VERB_SECTION:
            path = os.path.join(resource_dir, "irregular-verbs.txt")
            lines = (["English irregular verbs (data/resource/irregular-verbs.txt)"]
                     + read_irregular_verbs(path) + ["***"])
        elif number == POSTPOSITION_SECTION:
            path = os.path.join(resource_dir, "postpositions.txt")
            lines = (["Finnish postpositions and prepositions (data/resource/postpositions.txt)"]
                     + read_postpositions(path) + ["***"])
        else:
            path = os.path.join(source_dir, "data", "morphology", f"section-{number:02d}.txt")
            if os.path.exists(path):
                lines = read_lines(path)
                present.add(number)
            else:
                lines = [f"Section {number:02d} (empty)", section_marker(number)]
        check_section(number, lines, path)
        sections[number] = lines
    check_section_sizes(sections, present)
    return sections


def build_morphology_part(sections):
    """The stored lines (bytes) of the morphology part, end line included."""
    scrambler = Scrambler()
    header = "Kelvor morphology tables; generated by tools/resource/build_resource.py, do not edit"
    closing = "End of the morphology tables"
    plain = [header]
    for number in range(1, SECTION_COUNT + 1):
        plain.extend(sections[number])
    plain.append(closing)
    stored = []
    for i, text in enumerate(plain, start=1):
        check_scramblable(text, f"morphology part line {i}")
        line = scrambler.scramble(text)
        if line.startswith(b"zzzzz"):
            raise ResourceError(
                f"morphology part line {i} ({text!r}) begins 'zzzzz' once scrambled")
        # Inside the sections a stored "xxxxx" is ordinary data. The closing
        # line is read as the last title line, and only the lines after it are
        # tested for the end line: were it stored as "xxxxx", the reader would
        # run on past the real end line into the synonym part.
        if line.startswith(b"xxxxx") and i == len(plain):
            raise ResourceError("the closing line begins 'xxxxx' once scrambled")
        stored.append(line)
    stored.append(b"xxxxx")
    return stored


def encode_plain(lines, where):
    out = []
    for i, text in enumerate(lines, start=1):
        check_cp1252(text, f"{where} line {i}")
        out.append(text.encode("cp1252"))
    return out


def build_resource(source_dir, wordnet_dir, english_db=None):
    """Returns the bytes of the whole resource file."""
    resource_dir = os.path.join(source_dir, "data", "resource")
    sections = morphology_sections(source_dir)
    morphology = build_morphology_part(sections)

    headwords = load_headwords(english_db) if english_db and os.path.exists(english_db) else None
    synonyms = build_synonym_lines(wordnet_dir, headwords)
    for line in synonyms:
        check_plain_line(line, "synonym line")

    texts = read_interface_texts(os.path.join(resource_dir, "interface-texts.txt"))
    last_slot = max(texts)
    english = [texts.get(k, ("", ""))[0] for k in range(1, last_slot + 1)]
    finnish = [texts.get(k, ("", ""))[1] for k in range(1, last_slot + 1)]
    help_en = read_help(os.path.join(resource_dir, "help-en.txt"))
    help_fi = read_help(os.path.join(resource_dir, "help-fi.txt"))

    lines = list(morphology)
    lines += encode_plain(synonyms, "synonym part") + [b"zzzzz"]
    lines += encode_plain(english, "English interface texts") + [b"xxxxx"]
    lines += encode_plain(finnish, "Finnish interface texts") + [b"xxxxx"]
    lines += encode_plain(help_en, "English help text") + [b"xxxxx"]
    lines += encode_plain(help_fi, "Finnish help text") + [b"xxxxx"]
    return b"".join(line + b"\r\n" for line in lines)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source-dir", required=True, help="the repository's root")
    parser.add_argument("--output", required=True, help="path of Kelvor.mph to write")
    parser.add_argument("--wordnet-dir", default="/usr/share/wordnet")
    parser.add_argument("--english-db", help="English.db; its headwords limit the synonym lines")
    args = parser.parse_args(argv)
    try:
        content = build_resource(args.source_dir, args.wordnet_dir, args.english_db)
    except (ResourceError, OSError) as e:
        print(f"build_resource.py: error: {e}", file=sys.stderr)
        return 1
    tmp = args.output + ".tmp"
    with open(tmp, "wb") as f:
        f.write(content)
    os.replace(tmp, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
