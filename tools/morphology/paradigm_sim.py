"""How the program's paradigm generator reads the morphology tables.

A model of the table part of the generator, used to choose the table
contents and to measure them: the noun key search (the three-letter search
for three-letter words, the long keys, the four-letter keys, then the
three-letter fallback), the row copy, the slots derived from the genitive
singular and the illative plural, and the default endings of a word that no
key matched, with the repair of the partitive vowels of words in -nen and
-mpi.  The generator's other whole-word and override rules for nouns are not
modelled; its verb rules are.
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


def _repair_vowel(letters):
    v = ""
    if any(ch in "aou" for ch in letters):
        v = "a"
    if any(ch in "äöy" for ch in letters):
        v = "ä"
    return v


def harmony_repair(word, slots):
    """The generator's repair of the last vowel of slots 4 and 7 for words
    in -linen/-ginen (three letters looked back) and other words in -nen or
    comparatives in -mpi (four letters looked back)."""
    if word.endswith(("linen", "ginen")):
        letters = word[max(0, len(word) - 8):len(word) - 5]
    elif word.endswith(("nen", "mpi")):
        letters = word[max(0, len(word) - 7):len(word) - 3]
    else:
        return
    v = _repair_vowel(letters)
    if v:
        for k in (4, 7):
            if slots[k]:
                slots[k] = slots[k][:-1] + v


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
    harmony_repair(word, slots)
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


# The generator's own verb rules, in their order: (test, slot endings, cut).
# A test is ("end", text), ("lower", word) or ("exact", word).
_V = lambda *e: dict(zip(range(1, 8), e))
VERB_RULES = [
    (("end", "ähteä"), {4: "htenyt", 5: "hteneet"}, None),
    (("end", "ietää"), {2: "iesi"}, None),
    (("lower", "halua"), {1: "alua", 2: "alusi"}, None),
    (("last4", "ttaa ttää"), {6: "tettiin"}, None),
    (("lower", "katoa"), {4: "adonnut", 5: "adonneet"}, None),
    (("lower", "joutua"), {2: "udui"}, None),
    (("end", "kua"), {1: "ku", 2: "kui"}, 3),
    (("lower", "luvata"), {1: "paa", 2: "pasi", 7: "paisi"}, None),
    (("lower", "tavata"), {1: "paa", 2: "pasi", 7: "paisi"}, None),
    (("end", "kaivata"), {1: "ipaa", 2: "ipasi", 4: "ivannut", 6: "ivattiin"}, None),
    (("end", "ijyä"), _V("ijy", "ijyi", "ijytty", "ijynyt", "ijyneet", "ijyttiin", "ijyisi"), None),
    (("end", "retä"), _V("retse", "resi", "retty", "rennyt", "renneet", "rettiin", "retisi"), None),
    (("end", "entää"), {1: "nnä"}, None),
    (("end", "aittaa"), {2: "ttoi"}, None),
    (("exact", "täytyä"), {1: "yty", 2: "ytyi"}, None),
    (("lower", "tietää"), {2: "iesi"}, None),
    (("slot6", "tuttiin"), {6: "tettiin"}, None),
    (("slot6", "tyttiin"), {6: "tettiin"}, None),
    (("end", "pestä"), {6: "estiin"}, None),
    (("end", "ämpiä"), _V("mpi", "mpisi", "mmitty", "mpinyt", "mpineet", "mmittiin", "mpisi"), 4),
    (("exact", "makaa"), {1: "akaa", 4: "aannut"}, None),
    (("exact", "vaihtaa"), {2: "htoi"}, None),
    (("end", "vetä"), {1: "vene"}, None),
    (("end", "tella"), {4: "tellut", 7: "ttelisi"}, None),
    (("end", "tellä"), {7: "ttelisi"}, None),
    (("exact", "alkaa"), {1: "alka"}, None),
    (("end", "tympiä"), _V("mmin", "mpi", "mpitty", "mpinyt", "mpineet", "mmittiin", "mpisi"), None),
    (("end", "mella"), _V("mele", "meli", "meltu", "mellut", "melleet", "meltiin", "melisi"), None),
    (("exact", "irrota"), _V("rtoa", "rtosi", "rotaisi", "rronnut", "rroneet", "rrottiin", "rtoaisi"), None),
    (("end", "ittua"), {6: "tuttiin"}, None),
    (("end", "rella"), {3: "reltu"}, None),
    (("end", "rantaa"), {2: "nsi"}, None),
    (("end", "lahtaa"), {2: "hti"}, None),
    (("exact", "katoa"), {2: "atosi"}, None),
    (("end", "idata"), {1: "taa", 2: "tasi", 7: "taisi"}, None),
    (("end", "loa"), {4: "ullut"}, None),
    (("da", "u"), None, None),
    (("dä", "y"), None, None),
    (("end", "rvetä"), {1: "rveä"}, None),
    (("end", "aapua"), {1: "apu"}, None),
    (("lower", "ladata"), {1: "taa", 2: "tasi", 7: "taisi"}, None),
    (("end", "entaa"), {2: "nsi"}, None),
    (("end", "stella"), {4: "stellut", 7: "stelisi"}, None),
    (("exact", "ruveta"), {2: "pesi"}, None),
    (("exact", "uhata"), {1: "uhkaa"}, None),
    (("end", "gaista"), _V("kaise", "kaisi", "gaisisi", "gaissut", "gaisseet", "gaistiin", "gaisisi"), 6),
]


def _apply_verb_rules(word, slots, cut):
    for (kind, text), action, new_cut in VERB_RULES:
        if kind == "end":
            hit = word.endswith(text)
        elif kind == "lower":
            hit = word.lower() == text
        elif kind == "exact":
            hit = word == text
        elif kind == "last4":
            hit = word[-4:] in text.split()
        elif kind == "slot6":
            hit = slots[6] == text
        else:  # "da" / "dä": passive participle rebuilt from the past passive
            if word.endswith(kind) and len(slots[6]) >= 3:
                slots[3] = slots[6][:-3] + text
            continue
        if hit:
            for k, v in action.items():
                slots[k] = v
            if new_cut is not None:
                cut = new_cut
    return slots, cut


def verb_slots(word, record_string, rules=True):
    """Slots 1..7 and the cut count: the verb table, then (unless rules is
    False) the generator's own verb rules."""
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
    if rules:
        return _apply_verb_rules(word, slots, cut)
    return slots, cut
