#!/usr/bin/python3
"""Compares the headwords the engine settles on for the words of a Finnish
text with Voikko's base forms of the same words.

Runs the harness with --headwords on the text (one run, the words in their
sentences) and, for every word that Voikko analyses, sorts it into:

- agree: the engine's headword is one of Voikko's base forms;
- form: the engine found the word form itself as a headword (a form the
  hand-kept lexicon lists, such as "näki");
- phrase: the word is part of a phrase headword ("sen jälkeen");
- none: no headword (a rule wrote the word's translation without a lookup,
  as for "on" and "ei", or the word stayed unknown);
- differ: another headword.

Prints the counts and the most frequent disagreements (word, what the engine
took, Voikko's base forms, how often), for the data to be mended.

  compare_base_forms.py HARNESS TEXT [--data DIR] [--top 40]

Needs Debian's python3-libvoikko and voikko-fi (hence /usr/bin/python3).
"""
from __future__ import annotations

import argparse
import collections
import re
import subprocess
import sys

_WORD_RE = re.compile(r"^[^\W\d_]+(?:-[^\W\d_]+)*$")


def engine_headwords(harness: str, text: str, data: str = "") -> list[tuple[str, str]]:
    """(word, headword) per source word of the text, in order."""
    command = [harness, "--from", "fi", "--headwords"] + (["--data", data] if data else [])
    run = subprocess.run(command, input=text.encode("utf-8"), capture_output=True, check=True)
    pairs = []
    for line in run.stderr.decode("utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) == 4 and parts[0].startswith("headword [") and _WORD_RE.match(parts[1]):
            pairs.append((parts[1], parts[2]))
    return pairs


def classify(word: str, headword: str, base_forms: set[str]) -> str:
    head = headword.lower()
    if not head:
        return "none"
    if head in base_forms:
        return "agree"
    if head == word.lower():
        return "form"
    if " " in head and (word.lower() in head.split() or base_forms & set(head.split())):
        return "phrase"
    return "differ"


def compare(pairs, analyse) -> tuple[collections.Counter, collections.Counter]:
    """Counts per verdict, and the disagreements (word, headword, base forms)."""
    verdicts: collections.Counter = collections.Counter()
    differ: collections.Counter = collections.Counter()
    for word, headword in pairs:
        bases = analyse(word)
        if not bases:
            continue  # Voikko does not know the word either
        verdict = classify(word, headword, bases)
        verdicts[verdict] += 1
        if verdict == "differ":
            differ[(word.lower(), headword.lower(), " ".join(sorted(bases)))] += 1
    return verdicts, differ


def voikko_analyser():
    import libvoikko  # noqa: PLC0415 (Debian's package, not on every interpreter)
    voikko = libvoikko.Voikko("fi")
    cache: dict[str, set[str]] = {}

    def analyse(word: str) -> set[str]:
        if word not in cache:
            cache[word] = {a["BASEFORM"].lower() for a in voikko.analyze(word) if "BASEFORM" in a}
        return cache[word]
    return analyse


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("harness")
    parser.add_argument("text")
    parser.add_argument("--data", default="")
    parser.add_argument("--top", type=int, default=40)
    args = parser.parse_args(argv)
    with open(args.text, encoding="utf-8") as f:
        text = f.read()
    verdicts, differ = compare(engine_headwords(args.harness, text, args.data), voikko_analyser())
    total = sum(verdicts.values())
    print(f"{total} words Voikko knows: {verdicts['agree']} agree "
          f"({100 * verdicts['agree'] / max(total, 1):.1f} %), {verdicts['form']} found as "
          f"form headwords, {verdicts['phrase']} in phrases, {verdicts['none']} without a "
          f"headword, {verdicts['differ']} differ "
          f"({100 * verdicts['differ'] / max(total, 1):.1f} %)")
    for (word, headword, bases), count in differ.most_common(args.top):
        print(f"{count}\t{word}\t{headword or '-'}\t{bases}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
