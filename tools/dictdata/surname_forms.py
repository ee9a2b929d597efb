#!/usr/bin/python3
"""The case forms of the hand-kept Finnish surnames (common-surnames.txt),
consonant-graded ones included ("Ranta": "Rannan", "Mäki": "Mäen", "Lehto":
"Lehdon", "Kangas": "Kankaan", "Kauppi": "Kaupin").

Candidate forms are made from a few stems of the name (the name, its weak
grade, an old i-stem in -e-, the -kse-/-aa- stem of a name in -s, the -se-
stem of a name in -nen) and the case endings; a candidate is kept when Voikko
reads it as that name in that case. Used by make_surname_forms.py (the
engine's table) and make_name_cases.py (the generated names test).

Needs the Debian packages python3-libvoikko and voikko-fi.
"""

from __future__ import annotations

import os
import re

NAME_CLASSES = {"etunimi", "sukunimi", "paikannimi"}

# The cases, by Voikko's names, with the endings in back-vowel form ("A"
# stands for the stem's last vowel, in the illative).
CASES = {
    "nominative": ("nimento", [""]),
    "genitive": ("omanto", ["n"]),
    "partitive": ("osanto", ["a", "ta", "tta"]),
    "allative": ("ulkotulento", ["lle"]),
    "adessive": ("ulkoolento", ["lla"]),
    "ablative": ("ulkoeronto", ["lta"]),
    "inessive": ("sisaolento", ["ssa"]),
    "elative": ("sisaeronto", ["sta"]),
    "illative": ("sisatulento", ["An", "hAn", "seen", "en"]),
    "essive": ("olento", ["na"]),
    "translative": ("tulento", ["ksi"]),
}

# Weak grades of a stem's last consonant cluster (strong: weak).
WEAK = [("kk", "k"), ("pp", "p"), ("tt", "t"), ("nk", "ng"), ("mp", "mm"), ("lt", "ll"),
        ("nt", "nn"), ("rt", "rr"), ("ht", "hd"), ("rk", "rj"), ("lk", "lj"), ("hk", "h"),
        ("k", ""), ("p", "v"), ("t", "d")]
# Strong grades, for a name in -as or -es whose vowel stem is strong ("Kangas": "Kankaa-").
STRONG = [("ng", "nk"), ("mm", "mp"), ("nn", "nt"), ("ll", "lt"), ("rr", "rt"), ("d", "t"),
          ("v", "p"), ("k", "kk"), ("p", "pp"), ("t", "tt")]
VOWELS = "aeiouyäö"


def harmony(word: str) -> str:
    """The endings' vowels: front after a front-vowel word."""
    return "back" if re.search("[aou]", word.lower()) else "front"


def harmonised(ending: str, word: str) -> str:
    if harmony(word) == "back":
        return ending
    return ending.replace("a", "ä").replace("o", "ö").replace("u", "y")


def graded(stem: str, table) -> set[str]:
    """The stem with the grade of its last consonant cluster before the
    final vowel changed by the table (first match of the longest)."""
    out = set()
    match = re.match(rf"^(.*?)([^{VOWELS}]+)([{VOWELS}]+)$", stem)
    if not match:
        return out
    head, cluster, vowel = match.groups()
    for strong, weak in table:
        if cluster.endswith(strong):
            out.add(head + cluster[: len(cluster) - len(strong)] + weak + vowel)
    return out


def stems(name: str) -> set[str]:
    """The stems a case ending may go on."""
    result = {name}
    low = name
    if low.endswith("nen"):
        result |= {name[:-3] + "se", name[:-3] + "s"}
        return result
    if low[-1] in VOWELS:
        result |= graded(name, WEAK)
        if low.endswith("i"):
            e_stem = name[:-1] + "e"
            result |= {e_stem} | graded(e_stem, WEAK)
        if low.endswith("e"):
            result |= {name + "e"}
        return result
    if low.endswith("s") and len(low) > 2 and low[-2] in VOWELS:
        vowel = low[-2]
        result |= {name[:-1] + vowel} | {s for s in graded(name[:-1] + vowel, STRONG)}
        result |= {name[:-1] + "kse"}
    result |= {name + "i"}
    return result


def candidates(name: str, case: str) -> set[str]:
    out = set()
    for stem in stems(name):
        for ending in CASES[case][1]:
            ending = ending.replace("A", stem[-1] if stem[-1] in VOWELS else "i")
            out.add(stem + harmonised(ending, name))
    return out


def forms(voikko, name: str) -> list[tuple[str, str]]:
    """The (case, form) pairs Voikko reads as the name in that case."""
    rows = []
    for case, (voikko_case, _) in CASES.items():
        for form in sorted(candidates(name, case)):
            for a in voikko.analyze(form):
                if (a.get("CLASS") in NAME_CLASSES and a.get("BASEFORM") == name
                        and a.get("SIJAMUOTO") == voikko_case and a.get("NUMBER", "singular") == "singular"):
                    rows.append((case, form))
                    break
    return rows


def listed_surnames(here: str) -> list[str]:
    with open(os.path.join(here, "common-surnames.txt"), encoding="utf-8") as f:
        return sorted({line.strip() for line in f if line.strip() and not line.startswith("#")})
