#!/usr/bin/env python3
"""Runs the unit tests that the evidence table's test rows point to, with
their rule and without it.

    check_test_evidence.py SOURCE_ROOT BUILD_DIR

A row `identity<TAB>kind<TAB>test<TAB>Suite.Name` of
tools/rules/departure-evidence.tsv says that the unit test Suite.Name shows
what the rule does. The test must pass as built and fail with the rule
switched off (the environment variable KELVOR_WITHOUT, read by every program
that links the engine). A row whose test passes without the rule names a
rule the test does not need: the rule is dead there, or the test does not
reach it. Rows named "convention:..." have no rule identity and are only
run as built. The test programs come from `ctest --show-only=json-v1`.
"""
import json
import os
import pathlib
import subprocess
import sys


def test_commands(build):
    shown = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, capture_output=True,
                           text=True, check=True)
    commands = {}
    for test in json.loads(shown.stdout).get("tests", []):
        if test.get("command"):
            commands[test["name"]] = (test["command"], next(
                (p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"),
                build))
    return commands


def rows(root):
    path = pathlib.Path(root) / "tools" / "rules" / "departure-evidence.tsv"
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        fields = line.split("\t")
        if line and not line.startswith("#") and len(fields) == 4 and fields[2] == "test":
            yield number, fields[0], fields[3]


# The writer's rule that gives back the marks a translated line lost.
MARKS_MENDING = "WriteTranslation#90007"


def run(command, folder, without=None):
    env = dict(os.environ)
    env.pop("KELVOR_WITHOUT", None)
    if without:
        env["KELVOR_WITHOUT"] = without
    return subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True,
                          timeout=600)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, build = argv[1], argv[2]
    commands = test_commands(build)
    problems = []
    checked = 0
    for number, identity, test in rows(root):
        where = "departure-evidence.tsv:%d: %s" % (number, identity)
        if test not in commands:
            problems.append("%s: no test %s in the build" % (where, test))
            continue
        command, folder = commands[test]
        # Each departure is judged with the writer's last mending of the typed
        # marks switched off: it gives back any mark a rule loses, and so
        # would hide what the rule itself does. The mending is judged alone.
        mending_off = None if identity == MARKS_MENDING else MARKS_MENDING
        built = run(command, folder, mending_off)
        if built.returncode != 0:
            problems.append("%s: %s fails as built:\n%s" % (where, test, built.stdout[-2000:]))
            continue
        checked += 1
        if identity.startswith("convention:"):
            continue
        switched = run(command, folder, identity if mending_off is None else identity + "," + mending_off)
        if "KELVOR_WITHOUT:" in switched.stderr:
            problems.append("%s: %s" % (where, switched.stderr.strip()))
        elif switched.returncode == 0:
            problems.append("%s: %s passes without the rule (the rule is dead there, or the test "
                            "does not reach it)" % (where, test))
    for p in problems:
        print(p, file=sys.stderr)
    print("%d test rows run, %d problems" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
