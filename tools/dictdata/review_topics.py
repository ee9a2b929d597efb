#!/usr/bin/env python3
"""Reviews the everyday topic lists of tools/dictdata/topics/ against a build.

Each list, `<topic>.fi.tsv` (Finnish items) or `<topic>.en.tsv` (English
items), holds what a phrase book gives first: an item (a word or a short
phrase, as typed) and its everyday sense, alternatives joined by "/". The
review translates every item alone with the harness and prints those whose
translation holds none of the alternatives, with the first reading of the
dictionary (read_dictionaries.py) beside it, so that the review can be
repeated after a change. An item passes when its translation holds an
alternative; a line marked "reading only" has the right first reading (an
English "to ..." item: the verb's first reading) but a translation alone
that the rules make otherwise (a one-word sentence read as an imperative, a
modifier), which is a matter of the rules, not of the data (listed with
--verbose).

  review_topics.py HARNESS DATA_DIR [--verbose] [TOPIC ...]   (all topics by default)
"""

from __future__ import annotations

import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import read_dictionaries  # noqa: E402


def read_list(path: str) -> list[tuple[str, list[str]]]:
    items = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            item, sense = line.rstrip("\n").split("\t")
            items.append((item, [s.strip().lower() for s in sense.split("/")]))
    return items


def translate(harness: str, data: str, source: str, items: list[str]) -> list[str]:
    out = subprocess.run([harness, "--from", source, "--data", data],
                         input="\n".join(items) + "\n", capture_output=True, text=True,
                         check=True).stdout
    return out.split("\n")[: len(items)]


def has_sense(translation: str, senses: list[str]) -> bool:
    text = " " + re.sub(r"[^\w'-]+", " ", translation.lower()) + " "
    return any(f" {s} " in text for s in senses)


def main(argv: list[str]) -> int:
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    verbose = "--verbose" in argv
    argv = [a for a in argv if a != "--verbose"]
    harness, data, topics = argv[0], argv[1], argv[2:]
    paths = sorted(glob.glob(os.path.join(HERE, "topics", "*.tsv")))
    if topics:
        paths = [p for p in paths if os.path.basename(p).split(".")[0] in topics]
    missed_all = total = 0
    for path in paths:
        source = path.split(".")[-2]
        items = read_list(path)
        dictionary = read_dictionaries.open_pair(data, source)
        outputs = translate(harness, data, source, [i for i, _ in items])
        missed = 0
        for (item, senses), output in zip(items, outputs):
            key = item.lower()
            if source == "en" and key.startswith("to "):
                key = key[3:]
            hit = dictionary.translate(key)
            if key != item.lower():  # "to ...": the verb's first reading
                verbs = [o for c, o in dictionary.readings(key) if c == 3]
                hit = (dictionary.word_at(verbs[0][0]), 3) if verbs else None
            first = f"{hit[0]} {{{hit[1]}}}" if hit else "not found"
            right_reading = hit is not None and has_sense(hit[0], senses)
            line = f"{os.path.basename(path)}\t{item}\t{output}\twant {'/'.join(senses)}\tfirst: {first}"
            if has_sense(output, senses):
                continue
            if right_reading:
                if verbose:
                    print(line + "\treading only")
                continue
            missed += 1
            print(line)
        print(f"# {os.path.basename(path)}: {len(items) - missed} of {len(items)} give the everyday sense")
        missed_all += missed
        total += len(items)
    print(f"# all: {total - missed_all} of {total}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
