#!/usr/bin/python3
"""Sample words for the entries of the suffix tables.

  suffix_samples.py > tests/finnish/data/suffix_table_samples.tsv

For every entry "/ending#replacement" of the noun and verb suffix tables
(data/morphology/section-09.txt to section-24.txt) it looks for the most
frequent lemma of the right kind that ends in the replacement and whose stem
with the entry's ending is a form voikko reads as that lemma (a stem with the
inessive or the first-person ending; a past participle as a participle of a
verb). Output lines: section, ending, replacement, sample word, its lemma
("-" where none was found). Runs with the system Python (python3-libvoikko).
"""
import os
import sys

import libvoikko

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
v = libvoikko.Voikko("fi")
rank = {}
for line in open(ROOT + "/tools/morphology/inputs/frequent.tsv", encoding="utf-8"):
    r, lemma, pos = line.rstrip("\n").split("\t")
    rank.setdefault(lemma, int(r))
lemmas = {"noun": [], "verb": []}
for line in open(ROOT + "/tools/morphology/inputs/lemmas.tsv", encoding="utf-8"):
    lemma, pos, _ = line.rstrip("\n").split("\t")
    kind = "verb" if pos == "verb" else "noun"
    if " " in lemma or "-" in lemma: continue
    lemmas[kind].append(lemma)
for k in lemmas: lemmas[k].sort(key=lambda l: (rank.get(l, 10**6), l))
def confirmed(section, word, lemma):
    """Whether voikko reads word (or, for a stem, the stem with an ending
    that makes a word of it) as a form of lemma."""
    tries = [word]
    if section in (13, 14):  # stems: the inessive
        tries += [word + "ssa", word + "ssä"]
    if section == 19:  # present stem: the first person
        tries += [word + "n"]
    for w in tries:
        for a in v.analyze(w):
            if a.get("BASEFORM") == lemma:
                return True
            if section in (22, 23) and a.get("PARTICIPLE") == "past_active" and any(
                    b.get("BASEFORM") == lemma and b.get("CLASS") == "teonsana"
                    for b in v.analyze(lemma)):
                return True
    return False


def candidates(section, x, y):
    """(word, lemma) pairs for the entry, best first: a word voikko reads as
    no other lemma first."""
    kind = "verb" if section >= 19 else "noun"
    for only in (True, False):
        for lemma in lemmas[kind]:
            if not lemma.endswith(y):
                continue
            stem = lemma[:len(lemma) - len(y)]
            word = stem + x
            if not stem or word == lemma:
                continue
            if only and any(a.get("BASEFORM") not in (lemma, None) and
                            a.get("PARTICIPLE") is None for a in v.analyze(word)):
                continue
            if confirmed(section, word, lemma):
                yield word, lemma


def conflicts(section, entry, word, lemma, chosen):
    """Whether another entry of the table turns word into another sample's
    lemma: the finder could take that one first."""
    kind = section >= 19
    others = {l for (s, _), (_, l) in chosen.items() if (s >= 19) == kind and l}
    for x2, y2 in tables[section]:
        if (x2, y2) != entry and word.endswith(x2):
            other = word[:len(word) - len(x2)] + y2
            if other != lemma and other in others:
                return True
    return False


tables = {}
for section in range(9, 25):
    lines = open(ROOT + "/data/morphology/section-%02d.txt" % section,
                 encoding="utf-8").read().split("\n")[1:]
    entries = []
    for line in lines:
        if line.startswith("***"):
            break
        if "#" in line and tuple(line[1:].split("#", 1)) not in entries:
            entries.append(tuple(line[1:].split("#", 1)))
    tables[section] = entries

chosen = {}
for section, entries in tables.items():
    for entry in entries:
        chosen[(section, entry)] = next(candidates(section, *entry), (None, None))
for _ in range(3):
    changed = False
    for (section, entry), (word, lemma) in list(chosen.items()):
        if word and conflicts(section, entry, word, lemma, chosen):
            for w, l in candidates(section, *entry):
                if not conflicts(section, entry, w, l, chosen):
                    chosen[(section, entry)] = (w, l)
                    changed = True
                    break
    if not changed:
        break

missing = 0
for (section, (x, y)), (word, lemma) in chosen.items():
    if word is None:
        missing += 1
    print("%d\t%s\t%s\t%s\t%s" % (section, x, y, word or "-", lemma or "-"))
print("missing", missing, file=sys.stderr)
