"""How the program's paradigm generator reads the morphology tables.

A model of the table part of the generator, used to choose the table
contents and to measure them: the noun key search (the three-letter search
for three-letter words, the long keys, the four-letter keys, then the
three-letter fallback), the row copy, the slots derived from the genitive
singular and the illative plural, and the default endings of a word that no
key matched, with the repair of the partitive vowels of words in -nen and
-mpi.  The noun override rules (override_rules.py) are modelled with
noun_slots_with_rules: as written (their endings used with the cut count in
force) or re-based (each rule's endings moved from the cut they were written
for onto the cut in force, rule_cuts.py).  The whole-word layer is not
modelled; the verb rules are.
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
    return grade_plural_stem(word, slots, cut), cut


def _illative_stem(illative):
    """The stem an illative singular is built on ("taloon" "talo", "maahan"
    "maa", "huoneeseen" "huonee", "yritykseen" "yritykse"); "" for none."""
    n = len(illative)
    if n < 3 or not illative.endswith("n"):
        return ""
    if illative.endswith("seen") and n > 6 and illative[-5] == illative[-6]:
        return illative[:-4]
    if illative[-2] not in VOWEL_LETTERS:
        return ""
    if illative[-3] == "h":
        return illative[:-3]
    return illative[:-2]


def _consonants(text):
    return bool(text) and not any(ch in VOWEL_LETTERS for ch in text)


def grade_plural_stem(word, slots, cut):
    """As the generator does after noun mode: where the two singular stems
    (the illative's strong one and slot 5's weak one) differ by consonant
    gradation, slot 6 (the plural stem of the local cases) takes the same
    change, for a word whose nominative is in the strong grade
    ("kaupunkei" "kaupungei")."""
    if cut > len(word) or not slots[8] or ":" in slots[8]:
        return slots
    stem = word[:len(word) - cut]
    strong = _illative_stem(stem + slots[8])
    weak = stem + slots[5]
    if len(strong) <= len(stem) or not strong.startswith(stem):
        return slots
    p = 0
    while p < len(strong) and p < len(weak) and strong[p] == weak[p]:
        p += 1
    tail = 0
    while tail < len(strong) - p and tail < len(weak) - p and \
            strong[len(strong) - 1 - tail] == weak[len(weak) - 1 - tail]:
        tail += 1
    strong_core = strong[p:len(strong) - tail]
    weak_core = weak[p:len(weak) - tail]
    plural = stem + slots[6]
    head = strong[:p] + strong_core
    if _consonants(strong_core) and (not weak_core or _consonants(weak_core)) and \
            len(strong_core) <= 2 and len(weak_core) <= 2 and p >= len(stem) and \
            plural.startswith(head) and word.lower().startswith(head):
        slots = list(slots)
        slots[6] = plural[len(stem):p] + weak_core + plural[p + len(strong_core):]
    return slots


def _table_slots(word, t, long_cut=4):
    """The key search, the row copy (a long-key row is written for four
    letters) and the derived slots: (slots, cut, found)."""
    w = word.lower()
    found, cut, row = 0, 0, None
    if w and len(w) == 3:
        p = t.keys.find(_last(w, 3) + "/") + 1
        if p:
            found, cut, row = p, 3, (p - 1) // 5 + 1
    if w and not found:
        p = t.long_keys.find(_last(w, 5) + "/") + 1
        if p:
            found, cut, row = p, long_cut, (p - 1) // 6 + 1951
    if w and not found:
        p = t.keys.find(_last(w, 4) + "/") + 1
        if p:
            found, cut, row = p, 4, (p - 1) // 5 + 1
    if w and not found:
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
    return slots, cut, found


def rule_hits(test, word):
    kind, key = test
    if kind == "end":
        keys = key if isinstance(key, tuple) else (key,)
        return any(len(word) >= len(k) and word.endswith(k) for k in keys)
    if kind == "exact":
        return word == key
    return word.lower() == key


def rule_endings(action, word):
    """The (slot, ending) pairs of a fixed or harmony action."""
    if isinstance(action, dict):
        return action
    if action[0] == "harmony":
        if any(ch in "aou" for ch in word):
            return {7: "sta", 4: "sia"}
        return {7: "stä", 4: "siä"}
    return None


def store(word, slots, cut, endings, written_for):
    """Stores endings written for the cut written_for onto the cut in
    force, re-basing whichever side has the smaller cut; returns the cut."""
    prefix = ""
    if written_for is not None and written_for != cut and len(word) >= max(cut, written_for):
        if written_for < cut:
            prefix = word[len(word) - cut:len(word) - written_for]
        else:
            extra = word[len(word) - written_for:len(word) - cut]
            for k in range(1, 10):
                if slots[k]:
                    slots[k] = extra + slots[k]
            cut = written_for
    elif written_for is not None and written_for != cut:
        cut = written_for
    for k, e in endings.items():
        slots[k] = prefix + e
    return cut


def apply_noun_rules(word, slots, cut, found, rules, cuts=None, skip=frozenset()):
    """Runs the override rules in order. cuts (index -> cut the rule's
    endings were written for) turns the re-base on; without it a rule's
    endings are used with the cut in force, and a rule that sets a cut sets
    it.  skip holds (index, slot) pairs left out."""
    mark = False
    for i, (num, test, action, set_cut, flags) in enumerate(rules):
        if "not_found" in flags and found or (i, 0) in skip:
            continue
        if isinstance(action, tuple) and action[0] == "repair" and action[1] == 4 and mark:
            continue
        if not rule_hits(test, word):
            continue
        endings = rule_endings(action, word)
        if endings is not None:
            endings = {k: e for k, e in endings.items() if (i, k) not in skip}
            if cuts is not None and cuts.get(i) is not None:
                cut = store(word, slots, cut, endings, cuts[i])
            else:
                for k, e in endings.items():
                    slots[k] = e
                if set_cut is not None:
                    cut = set_cut
        elif action[0] == "first_a":
            for k in range(1, 10):
                slots[k] = slots[k].replace("ä", "a", 1)
        elif action[0] == "mpi":
            s1 = slots[1]
            if len(s1) >= 2:
                slots[5], slots[6], slots[9] = s1[:-2] + "a", s1[:-2] + "i", s1[:-2] + "piin"
        elif action[0] == "dan":
            if slots[1].endswith("dan") and len(slots[5]) >= 2:
                slots[5] = slots[5][:-2] + "d" + slots[5][-1]
        elif action[0] == "repair":
            back = 5 if action[1] == 3 else 3
            letters = word[max(0, len(word) - back - action[1]):len(word) - back]
            v = _repair_vowel(letters)
            if v:
                for k in (4, 7):
                    if slots[k]:
                        slots[k] = slots[k][:-1] + v
            mark = True
        if "mark_found" in flags:
            found = 1
    return slots, cut, found


def close_noun_mode(word, slots, cut, found, as_written=False):
    if not found and not slots[1]:
        tail = word[-2:]
        if word[-1:] and word[-1] in VOWEL_LETTERS:
            e = [tail + "n", tail + "n", tail, tail, tail, tail, tail,
                 tail + word[-1] + "n", tail + word[-1] + "n"]
        else:
            e = [tail + "in", tail + "in", tail, tail, tail + "i", tail + "i",
                 tail, tail + "iin", tail + "eihin"]
        return [""] + e, 2
    # (a long key's row is taken as four letters at the row copy, so a cut
    # of five here is a rule's own; the rules as written took it here)
    if as_written and cut == 5:
        cut = 4
    if word.lower() == "housut":
        cut = 5
    return slots, cut


def noun_slots_with_rules(word, t, rules, cuts=None, skip=frozenset()):
    """Without cuts: the rules as written, with a long key's cut of five
    in force until the close turns it into four."""
    slots, cut, found = _table_slots(word, t, 4 if cuts is not None else 5)
    slots, cut, found = apply_noun_rules(word, slots, cut, found, rules, cuts, skip)
    from_row = found or slots[1]
    slots, cut = close_noun_mode(word, slots, cut, found, cuts is None)
    return (grade_plural_stem(word, slots, cut) if from_row else slots), cut


def forms_of(word, slots, cut):
    if len(word) < cut:
        return None
    stem = word[:len(word) - cut]
    return [stem + s for s in slots[1:10]]


def noun_forms(word, t, rules=None, cuts=None, skip=frozenset()):
    """The nine forms the generator builds, or None when the word is
    shorter than the cut count.  Without rules: the tables alone (with the
    harmony repair); with rules: the override rules as well."""
    if rules is not None:
        return forms_of(word, *noun_slots_with_rules(word, t, rules, cuts, skip))
    slots, cut = noun_slots(word, t)
    if len(word) < cut:
        return None
    stem = word[:len(word) - cut]
    return [stem + s for s in slots[1:10]]


# The generator's own verb rules, in their order: (test, slot endings, cut).
# A test is ("end", text), ("lower", word) or ("exact", word).  Left out,
# because the table already gives those verbs every form right and the
# rules' endings are wrong for them at any cut: "joutua", "-kua", "-vetä",
# "-tellä", "alkaa", "irrota", "-aapua".  A rule whose endings were written
# for another cut than the table's carries it as a fourth field; its
# endings are moved onto the cut in force.
_V = lambda *e: dict(zip(range(1, 8), e))
VERB_RULES = [
    (("end", "ähteä"), {4: "htenyt", 5: "hteneet"}, None),
    (("end", "ietää"), {2: "iesi"}, None),
    (("lower", "halua"), {1: "alua", 2: "alusi"}, None),
    (("last4", "ttaa ttää"), {6: "tettiin"}, None),
    (("lower", "katoa"), {4: "adonnut", 5: "adonneet"}, None),
    (("lower", "luvata"), {1: "paa", 2: "pasi", 7: "paisi"}, None),
    (("lower", "tavata"), {1: "paa", 2: "pasi", 7: "paisi"}, None),
    (("end", "kaivata"), {1: "ipaa", 2: "ipasi", 4: "ivannut", 6: "ivattiin"}, None, 5),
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
    (("end", "tella"), {4: "tellut", 7: "ttelisi"}, None),
    (("end", "tympiä"), _V("mmin", "mpi", "mpitty", "mpinyt", "mpineet", "mmittiin", "mpisi"), None),
    (("end", "mella"), _V("mele", "meli", "meltu", "mellut", "melleet", "meltiin", "melisi"), None),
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
    (("lower", "ladata"), {1: "taa", 2: "tasi", 7: "taisi"}, None),
    (("end", "entaa"), {2: "nsi"}, None),
    (("end", "stella"), {4: "stellut", 7: "stelisi"}, None),
    (("exact", "ruveta"), {2: "pesi"}, None),
    (("exact", "uhata"), {1: "uhkaa"}, None),
    (("end", "gaista"), _V("kaise", "kaisi", "gaisisi", "gaissut", "gaisseet", "gaistiin", "gaisisi"), 6),
]


def _apply_verb_rules(word, slots, cut):
    for (kind, text), action, new_cut, *rest in VERB_RULES:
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
            prefix = ""
            written_for = rest[0] if rest else 0
            if written_for and written_for != cut and len(word) >= max(written_for, cut):
                if written_for < cut:
                    prefix = word[len(word) - cut:len(word) - written_for]
                else:
                    extra = word[len(word) - written_for:len(word) - cut]
                    for k in range(1, 8):
                        if slots[k]:
                            slots[k] = extra + slots[k]
                    cut = written_for
            for k, v in action.items():
                slots[k] = prefix + v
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


def load_rule_table(path):
    """The noun override rules as the program holds them (the generated
    wordforms/finnish/noun_override_table.h): (rules, cuts) for
    noun_forms."""
    import re
    with open(path, encoding="utf-8") as f:
        text = f.read()
    row = re.compile(r'\{(\d+),\s*(\w+),\s*u"([^"]*)",\s*u"([^"]*)",\s*(\w+),\s*(\d+),'
                     r'\s*([\w| ]+?),\s*\{([^}]*)\}\}', re.S)
    tests = {"kEnds": "end", "kWordIs": "exact", "kLowerWordIs": "lower"}
    specials = {"kFirstA": ("first_a",), "kMpiStems": ("mpi",), "kDanStem": ("dan",),
                "kRepairLinen": ("repair", 3), "kRepairNen": ("repair", 4),
                "kHarmony": ("harmony",)}
    rules, cuts = [], {}
    for m in row.finditer(text):
        num, kind, key, key2, act, cut, flags, ends = m.groups()
        endings = re.findall(r'u"([^"]*)"', ends)
        test = (tests[kind], (key, key2) if key2 else key)
        if act == "kStore":
            action = {k + 1: e for k, e in enumerate(endings) if e}
        else:
            action = specials[act]
        fl = " ".join(x for x, f in (("not_found", "kIfNotFound"), ("mark_found", "kMarkFound"))
                      if f in flags)
        if int(cut):
            cuts[len(rules)] = int(cut)
        rules.append((int(num), test, action, None, fl))
    return rules, cuts
