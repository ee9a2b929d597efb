#!/usr/bin/env python3
"""Drafts evidence rows for the departures that have none yet.

    draft_departure_evidence.py SOURCE_ROOT HARNESS [--only PROC#N,...] > draft.tsv

For each rule numbered from 90001 up that `departure-evidence.tsv` does not
hold, it gathers candidate inputs: the texts its comment quotes, and the
golden and rule-effect inputs on which it fires. It translates each
candidate with the rule and without it (`--without`), shortest first, and
writes the first candidate whose two outputs differ as a draft row:

    identity<TAB>kind<TAB>from<TAB>input<TAB>output without the rule<TAB>output with it

with the kind left as "?". A rule none of whose candidates changes is
written as a comment line, `# no evidence: PROC#N (fires on K candidates)`,
so that a person looks for an input of their own or finds the rule dead or
covered by another. The draft is never kept as it is: a person reads each
row, sets its kind and keeps it only when the output without the rule is
plainly wrong (see departure-evidence.tsv).
"""
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import rule_registry  # noqa: E402

QUOTED = re.compile(r'"([^"]{2,200})"')


def departures(root):
    reg = rule_registry.Registry(root)
    reg.scan()
    return [(identity, place, rule_registry.comment_at(root, place))
            for identity, place in rule_registry.departure_places(reg)]


def directions_of(place):
    folder = place.split("/", 1)[0]
    name = place.split(":", 1)[0]
    if folder in ("fi_en", "finnish") or "finnish" in name:
        return ["fi"]
    if folder in ("en_fi", "english") or "english" in name:
        return ["en"]
    return ["fi", "en"]


# The writer's rule that gives back the marks a translated line lost.
MARKS_MENDING = "WriteTranslation#90007"


def translate(harness, source, text, without=None):
    cmd = [harness, "--from", source]
    if without:
        cmd += ["--without", without]
    r = subprocess.run(cmd, input=text.encode("utf-8"), capture_output=True, timeout=60)
    return r.stdout.decode("utf-8", "replace").rstrip("\n")


def fired_rules(harness, source, text):
    r = subprocess.run([harness, "--from", source, "--rule-counts"], input=text.encode("utf-8"),
                       capture_output=True, timeout=60)
    fired = set()
    for line in r.stderr.decode("utf-8", "replace").split("\n"):
        if line.startswith("fired "):
            fired.add(line.split()[1])
    return fired


def corpus_inputs(root):
    """(from, input) of every golden and rule-effect case."""
    out = []
    for direction in ("fi_en", "en_fi"):
        for f in sorted((root / "tests" / "golden" / direction).glob("*.tsv")):
            for line in f.read_text(encoding="utf-8").split("\n"):
                if line and not line.startswith("#") and "\t" in line:
                    out.append((direction[:2], line.split("\t", 1)[0]))
    for f in sorted((root / "tests" / "rule_effects" / "data").glob("*.tsv")):
        for line in f.read_text(encoding="utf-8").split("\n"):
            fields = line.split("\t")
            if line and not line.startswith("#") and len(fields) >= 2 and fields[0] in ("fi", "en"):
                out.append((fields[0], fields[1]))
    return sorted(set(out))


def kept_identities(root):
    return set(rule_registry.evidence_rows(root)[0])


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1]).resolve()
    harness = str(pathlib.Path(argv[2]).resolve())
    only = None
    if len(argv) == 5 and argv[3] == "--only":
        only = set(argv[4].split(","))
    kept = kept_identities(root)
    todo = [d for d in departures(root) if d[0] not in kept and (only is None or d[0] in only)]
    wanted = {d[0] for d in todo}
    jobs = os.cpu_count() or 2
    candidates = {d[0]: [] for d in todo}
    for identity, place, comment in todo:
        for quoted in QUOTED.findall(comment):
            for source in directions_of(place):
                candidates[identity].append((source, quoted))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        inputs = corpus_inputs(root)
        for (source, text), fired in zip(
                inputs, pool.map(lambda c: fired_rules(harness, c[0], c[1]), inputs)):
            for identity in fired & wanted:
                candidates[identity].append((source, text))

        def first_difference(identity):
            seen = set()
            tried = 0
            for source, text in sorted(candidates[identity], key=lambda c: (len(c[1]), c)):
                if (source, text) in seen:
                    continue
                seen.add((source, text))
                tried += 1
                if tried > 12:
                    break
                # As the suite runs the rows: with the writer's mending of
                # typed marks switched off, but for the mending's own row.
                mending_off = None if identity == MARKS_MENDING else MARKS_MENDING
                without = translate(harness, source, text,
                                    identity if mending_off is None else identity + "," + mending_off)
                with_rule = translate(harness, source, text, mending_off)
                if without != with_rule:
                    return "\t".join([identity, "?", source, text, without, with_rule])
            return "# no evidence: %s (%d candidates)" % (identity, len(seen))

        for row in pool.map(first_difference, [d[0] for d in todo]):
            print(row, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
