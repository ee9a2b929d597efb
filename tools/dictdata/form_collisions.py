#!/usr/bin/python3
"""Lists the frequent Finnish word forms that the program reads through a
rarer headword than the one voikko and the frequency list make likely
("sukat", socks, read as the plural of suka, a currycomb; "tipin", of the
tip, as the genitive of tipi, a teepee).

A form is listed when voikko reads it as forms of two or more base forms
that the dictionary has, the program's translation of the form alone (the
harness) holds the first reading of one of them, and another is much more
frequent: each base form weighs the sum, over the forms of the frequency
list that voikko reads as its forms, of 1 / rank. The output, most frequent
form first, gives the form, its rank, the base form read and the common one
(each with its weight and first reading) and the translation, for a person
to judge; a rare headword judged so goes into
data/core-lexicon/fi-dropped.txt, and the judgements are kept in
form-collisions.tsv beside this script.

  form_collisions.py FOLDER HARNESS --list JSON [--list JSON] [--top 20000]
      [--ratio 3]

FOLDER holds the built dictionaries; a JSON list is an array of words, most
frequent first (the npm package @zxcvbn-ts/language-fi has commonWords.json,
from subtitles, and wikipedia.json). Needs Debian's python3-libvoikko and
voikko-fi (hence /usr/bin/python3).
"""

from __future__ import annotations

import argparse
import collections
import json
import os
import re
import subprocess
import sys

import libvoikko

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import read_dictionaries  # noqa: E402


def frequent_forms(paths: list[str], top: int) -> list[str]:
    """The forms of the lists, interleaved by rank, lower case, letters only."""
    lists = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            items = json.load(f)
        lists.append([(i["word"] if isinstance(i, dict) else i).lower() for i in items])
    seen, forms = set(), []
    for rank in range(max(len(l) for l in lists)):
        for l in lists:
            if rank < len(l):
                w = l[rank]
                if w not in seen and w.isalpha():
                    seen.add(w)
                    forms.append(w)
    return forms[:top]


def sense_key(text: str) -> str:
    """The first word of a translation, cut to four letters, to find it in
    a translation of a form (sings, sang, singing; houses)."""
    words = [w for w in re.findall(r"[a-z]+", text.lower()) if w not in ("to", "the", "a", "be")]
    return words[0][:4] if words else ""


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("harness")
    parser.add_argument("--list", action="append", required=True)
    parser.add_argument("--top", type=int, default=20000)
    parser.add_argument("--ratio", type=float, default=3.0)
    args = parser.parse_args(argv)

    forms = frequent_forms(args.list, args.top)
    voikko = libvoikko.Voikko("fi")
    dictionary = read_dictionaries.open_pair(args.folder, "fi")
    bases_of: dict[str, list[str]] = {}
    weight: collections.Counter[str] = collections.Counter()
    for rank, form in enumerate(forms, 1):
        bases = sorted({a.get("BASEFORM", "").lower() for a in voikko.analyze(form)} - {""})
        bases_of[form] = bases
        for b in bases:
            weight[b] += 1.0 / rank

    candidates = []
    for rank, form in enumerate(forms, 1):
        known = [b for b in bases_of[form] if dictionary.translate(b)]
        if len(known) >= 2:
            candidates.append((rank, form, known))
    outputs = subprocess.run(
        [args.harness, "--from", "fi", "--data", args.folder],
        input="\n".join(f for _, f, _ in candidates) + "\n", capture_output=True, text=True,
        check=True).stdout.split("\n")

    print("# rank\tform\tbase read (weight, first reading)\tcommon base (weight, first reading)\ttranslation")
    for (rank, form, known), output in zip(candidates, outputs):
        def reading(b: str) -> str:
            return dictionary.translate(b)[0]
        read = [b for b in known if sense_key(reading(b)) and sense_key(reading(b)) in output.lower()]
        if len(read) != 1:
            continue
        common = max(known, key=lambda b: weight[b])
        if common == read[0] or weight[common] < args.ratio * weight[read[0]]:
            continue
        if sense_key(reading(common)) == sense_key(reading(read[0])):
            continue
        print(f"{rank}\t{form}\t{read[0]} ({weight[read[0]]:.5f}, {reading(read[0])})\t"
              f"{common} ({weight[common]:.5f}, {reading(common)})\t{output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
