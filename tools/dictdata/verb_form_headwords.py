#!/usr/bin/env python3
"""Finds finite verb forms among the hand-kept Finnish headwords.

A reading of the hand-kept lexicon is a base form: the rules conjugate a verb
found through its form ("myy" through myydä), so a headword that is a finite
form of a verb ("myy{3}sells") gives that person and tense to every subject
("Hän ei myy": "does not sells"). A headword is flagged when voikko reads it
as a finite form of another verb and
  - its reading is a verb (class 3) and it is no verb's base form, or
  - voikko gives it no other reading (a form kept under another class,
    "pääsee{8}gets");
and a phrase headword when one of its words is nothing but a finite form (a
clause kept as one entry, "se on{9}it is").

  verb_form_headwords.py --write   (system python with python3-libvoikko)
      writes tools/dictdata/hand-kept-finnish-analyses.tsv: each word of the
      hand-kept Finnish headwords with the verbs voikko reads it as a finite
      form of, and its other base forms.
  verb_form_headwords.py [--check]
      needs no voikko: reads that table, fails on a flagged headword that
      tools/dictdata/verb-form-headwords-kept.tsv does not keep with a reason,
      on a kept row that is no longer a flagged headword, and on a word the
      table lacks (run --write again after changing the lexicon).
"""

from __future__ import annotations

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
LEXICON = [os.path.join(SOURCE, "data", "core-lexicon", name)
           for name in ("fi-en.txt", "fi-en-everyday.txt")]
ANALYSES = os.path.join(HERE, "hand-kept-finnish-analyses.tsv")
KEPT = os.path.join(HERE, "verb-form-headwords-kept.tsv")

FINITE_MOODS = {"indicative", "conditional", "imperative", "potential"}
VERB_CLASS = 3
_ENTRY = re.compile(r"^=?(.+?)\{(\d)\}")


def read_entries(paths: list[str]) -> list[tuple[str, int, str, int]]:
    """(headword, class digit, file name, line number) of each reading."""
    entries = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.startswith("#"):
                    continue
                m = _ENTRY.match(line.split("#")[0].strip())
                if m:
                    entries.append((m.group(1).strip().lower(), int(m.group(2)),
                                    os.path.basename(path), number))
    return entries


def words_of(entries) -> list[str]:
    return sorted({w for headword, _, _, _ in entries for w in headword.split()})


def write_analyses(entries) -> int:
    import libvoikko  # system python: python3-libvoikko

    voikko = libvoikko.Voikko("fi")
    with open(ANALYSES, "w", encoding="utf-8") as out:
        out.write("# Made by tools/dictdata/verb_form_headwords.py --write from voikko's\n"
                  "# analyses of the words of data/core-lexicon/fi-en*.txt. Columns: word,\n"
                  "# the verbs it is a finite form of (other than itself), its other base\n"
                  "# forms (\"v:\" before a verb's). \"-\" for none.\n")
        for word in words_of(entries):
            finite, other = set(), set()
            for a in voikko.analyze(word):
                base = a.get("BASEFORM", "").lower()
                is_verb = a.get("CLASS") == "teonsana"
                if is_verb and a.get("MOOD") in FINITE_MOODS and base != word:
                    finite.add(base)
                else:
                    other.add(("v:" if is_verb else "") + base)
            out.write(f"{word}\t{','.join(sorted(finite)) or '-'}\t{','.join(sorted(other)) or '-'}\n")
    return 0


def read_table(path: str, columns: int) -> dict[str, list[str]]:
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if len(cells) != columns:
                raise ValueError(f"{path}: not {columns} columns: {line!r}")
            rows[cells[0]] = cells[1:]
    return rows


def flagged(entries, analyses) -> tuple[dict[str, str], list[str]]:
    """The flagged headwords with what voikko reads them as, and the words
    the analyses table lacks."""
    missing = [w for w in words_of(entries) if w not in analyses]
    found: dict[str, str] = {}
    for headword, cls, name, number in entries:
        words = headword.split()
        if any(w not in analyses for w in words):
            continue
        if len(words) == 1:
            finite, other = analyses[headword]
            if finite == "-":
                continue
            bases = set(other.split(",")) if other != "-" else set()
            if (cls == VERB_CLASS and "v:" + headword not in bases) or not bases:
                found.setdefault(headword, f"{name}:{number} form of {finite}")
        else:
            for w in words:
                finite, other = analyses[w]
                if finite != "-" and other == "-":
                    found.setdefault(headword, f"{name}:{number} '{w}' is a form of {finite}")
    return found, missing


def check(entries) -> int:
    analyses = read_table(ANALYSES, 3)
    kept = read_table(KEPT, 2)
    found, missing = flagged(entries, analyses)
    faults = [f"not analysed (run verb_form_headwords.py --write): {w}" for w in missing]
    faults += [f"finite verb form as a headword: {h} ({where}); give the base form, or keep it "
               f"in verb-form-headwords-kept.tsv with the reason"
               for h, where in sorted(found.items()) if h not in kept]
    faults += [f"kept but no longer a flagged headword: {h}" for h in sorted(kept) if h not in found]
    faults += [f"kept without a reason: {h}" for h, (reason,) in sorted(kept.items())
               if not reason.strip()]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main(argv: list[str]) -> int:
    entries = read_entries(LEXICON)
    if argv[:1] == ["--write"]:
        return write_analyses(entries)
    if argv and argv != ["--check"]:
        print(__doc__, file=sys.stderr)
        return 2
    return check(entries)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
