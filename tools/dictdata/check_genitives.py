#!/usr/bin/python3
"""Checks the generated genitive readings of Finnish.db with Voikko.

Needs the Debian packages python3-libvoikko and voikko-fi (run with the
system's python3). Every headword with a class-6 or class-7 reading should be
analysed as a genitive (singular for 6, plural for 7).

  check_genitives.py PROGRAM_FOLDER [--show N]
"""

import argparse
import re
import sys

import libvoikko


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--show", type=int, default=20)
    args = parser.parse_args(argv)
    voikko = libvoikko.Voikko("fi")
    with open(f"{args.folder}/Finnish.db", "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    checked, wrong = 0, []
    for line in lines:
        head, _, readings = line.partition(";")
        for cls in re.findall(r":([67])", readings):
            number = "singular" if cls == "6" else "plural"
            checked += 1
            if not any(a.get("SIJAMUOTO") == "omanto" and a.get("NUMBER") == number
                       for a in voikko.analyze(head)):
                wrong.append(f"{head}:{cls}")
    print(f"{checked} genitive readings, {checked - len(wrong)} confirmed by Voikko")
    if wrong:
        print("not confirmed: " + " ".join(wrong[:args.show]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
