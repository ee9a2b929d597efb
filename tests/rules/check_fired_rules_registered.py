#!/usr/bin/env python3
"""Fails when a rule fires that the rule registry does not know.

Translates the inputs of the golden cases of both directions (and a few
sentences of its own) with the harness's --rule-counts and looks for rules
reported as unregistered: a rule whose identity the registry tool read
wrongly.

Usage: check_fired_rules_registered.py HARNESS SOURCE_DIR
"""
import pathlib
import subprocess
import sys

OWN = {
    "fi": ["Talo on iso ja koira on pieni.", "Vero on maksettava.",
           "Matti Virtanen asuu Espoossa kello 12.30 vuonna 1995.",
           "Hän sanoi, ettei hän voisi tulla.", "En ole nähnyt sitä."],
    "en": ["I'd say the ice cream isn't bad.", "The dog is small.",
           "They have been running in spite of the rain at 10.30 in 1995.",
           "Write to Liisa.Virtanen@Kelvor.fi tomorrow.", "Children's toys were cheaper."],
}


def inputs(source, direction, language):
    lines = list(OWN[language])
    for case_file in sorted((source / "tests" / "golden" / direction).glob("*.tsv")):
        for line in case_file.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#") and "\t" in line:
                lines.append(line.split("\t", 1)[0])
    return lines


def main():
    harness, source = sys.argv[1], pathlib.Path(sys.argv[2])
    faults = []
    for direction, language in (("fi_en", "fi"), ("en_fi", "en")):
        text = "\n".join(inputs(source, direction, language)) + "\n"
        run = subprocess.run([harness, "--from", language, "--rule-counts"], input=text,
                             capture_output=True, text=True, check=True)
        faults += [line for line in run.stderr.splitlines() if line.startswith("unregistered ")]
        if not any(line.startswith("fired ") for line in run.stderr.splitlines()):
            faults.append("no rule fired from " + language)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
