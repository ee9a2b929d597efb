#!/usr/bin/env python3
"""Writes the tokeniser's join rules that went through a local numbered
lambda as JoinRule calls of their own.

Several join-rule functions of text/ began with
  auto rule = [&](int number, auto&& test) { return JoinRule(t, kProc, number, test); };
and then wrote `rule(71, [&] { ... })`: a second spelling of
`JoinRule(t, kProc, 71, [&] { ... })` with the procedure hidden in the
lambda. This removes those lambdas and writes each call out as JoinRule, the
form the other join rules (JoinOn and its kin) already take. Nothing changes
in what any rule does, nor in its identity.

Run from the top of a checkout: tools/refactor/join_rule_calls.py [--dry-run | --check]
--check fails when anything would change. It can be run again: a file
without the lambda is left as it is.
"""
import re
import subprocess
import sys

LAMBDA = re.compile(r"^[ \t]*auto rule = \[&\]\(int number, auto&& test\) "
                    r"\{ return JoinRule\(t, (\w+), number, test\); \};\n", re.M)
CALL = re.compile(r"(?<![\w.>])rule\((?=\d)")


def rewrite(text):
    """The text with each function's lambda removed and its calls written out."""
    out, at = [], 0
    lambdas = list(LAMBDA.finditer(text))
    for k, m in enumerate(lambdas):
        out.append(text[at:m.start()])
        # The lambda's calls run up to the next lambda (the next function that
        # defines its own) or the end of the file.
        end = lambdas[k + 1].start() if k + 1 < len(lambdas) else len(text)
        procedure = m.group(1)
        out.append(CALL.sub("JoinRule(t, %s, " % procedure, text[m.end():end]))
        at = end
    out.append(text[at:])
    return "".join(out)


def main(argv):
    dry = "--dry-run" in argv or "--check" in argv
    files = subprocess.run(["git", "ls-files", "text/*.cpp", "text/*.h"], check=True,
                           capture_output=True, text=True).stdout.split()
    changed = 0
    for path in files:
        with open(path, encoding="utf-8") as f:
            old = f.read()
        new = rewrite(old)
        if new == old:
            continue
        changed += 1
        print(("would change %s (%d lambdas)" if dry else "changed %s (%d lambdas)")
              % (path, len(LAMBDA.findall(old))))
        if not dry:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    print("%d files" % changed)
    return 1 if "--check" in argv and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
