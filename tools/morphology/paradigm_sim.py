"""How the program's paradigm generator reads the morphology tables.

A model of the table part of the generator, used to choose the table
contents and to measure them: the noun key search (the three-letter search
for three-letter words, the long keys, the four-letter keys, then the
three-letter fallback), the row copy, the slots derived from the genitive
singular and the illative plural, and the default endings of a word that no
key matched.  Hand-written whole-word and override rules of the generator are
not modelled.
"""

VOWEL_LETTERS = "aeiouäöy"


class NounTables:
    def __init__(self, rows, keys, long_keys):
        self.rows = rows          # row number -> row text "#f1#...#f9#"
        self.keys = keys          # the joined key string, cells of five
        self.long_keys = long_keys  # the joined long-key string, cells of six


def _last(word, n):
    return word[-n:] if len(word) > n else word


def _fields(row):
    parts = row.split("#")
    return parts[1:10] if len(parts) >= 11 else None


def noun_slots(word, t):
    """Returns (slots 1..9 as a list, cut count) as the generator leaves
    them for a word that no whole-word or override rule touches."""
    w = word.lower()
    found, cut, row = 0, 0, None
    if len(w) == 3:
        p = t.keys.find(_last(w, 3) + "/") + 1
        if p:
            found, cut, row = p, 3, (p - 1) // 5 + 1
    if not found:
        p = t.long_keys.find(_last(w, 5) + "/") + 1
        if p:
            found, cut, row = p, 5, (p - 1) // 6 + 1951
    if not found:
        p = t.keys.find(_last(w, 4) + "/") + 1
        if p:
            found, cut, row = p, 4, (p - 1) // 5 + 1
    if not found:
        p = t.keys.find(_last(w, 3) + "/") + 1
        if p:
            found, cut, row = p, 3, (p - 1) // 5 + 1
    slots = [""] * 10
    if found:
        fields = _fields(t.rows.get(row, ""))
        skip = 1 if cut == 3 else 0
        if fields:
            for k in range(9):
                slots[k + 1] = fields[k][skip:]
    if slots[1]:
        slots[5] = slots[1][:-1]
        slots[3] = slots[1][:-1] + "t"
    if slots[9].endswith("hin"):
        slots[6] = slots[9][:-3]
    elif len(slots[9]) >= 2:
        slots[6] = slots[9][:-2]
    if not found and not slots[1]:
        tail = word[-2:]
        if word[-1:] in VOWEL_LETTERS:
            e = [tail + "n", tail + "n", tail, tail, tail, tail, tail,
                 tail + word[-1] + "n", tail + word[-1] + "n"]
        else:
            e = [tail + "in", tail + "in", tail, tail, tail + "i", tail + "i",
                 tail, tail + "iin", tail + "eihin"]
        return [""] + e, 2
    if cut == 5:
        cut = 4
    return slots, cut


def noun_forms(word, t):
    """The nine forms the generator builds, or None when the word is
    shorter than the cut count."""
    slots, cut = noun_slots(word, t)
    if len(word) < cut:
        return None
    stem = word[:len(word) - cut]
    return [stem + s for s in slots[1:10]]


def verb_slots(word, record_string):
    """Slots 1..7 from the verb table (before the generator's own verb
    rules) and the cut count."""
    w = word.lower()
    cut, pos = 4, 0
    if len(w) > 5:
        pos = record_string.find("/" + w[-6:] + "#") + 1
        if pos:
            cut = 6
    if not pos and len(w) > 4:
        pos = record_string.find("/" + w[-5:] + "#") + 1
        if pos:
            cut = 5
    if not pos:
        pos = record_string.find("/" + _last(w, 4) + "#") + 1
    slots = [""] * 8
    if pos:
        start = pos + cut + 1  # 0-based index just after the key's "#"
        for k in range(1, 7):
            end = record_string.find("#", start)
            if end < 0:
                break
            slots[k] = record_string[start:end]
            start = end + 1
        harmony = "u" if w.endswith("a") else "y"
        if w.endswith("estä"):
            slots[6] = "estiin"
        slots[7] = slots[3]
        if len(slots[6]) >= 3:
            slots[3] = slots[6][:-3] + harmony
    return slots, cut
