#!/usr/bin/env python3
"""Names the action ending the Finnish-to-English rules write out most:

    AppendCode(s, u"03");                     SetMarkRel(s, 0, kMarkPastParticiple);
    SetMarkRel(s, 0, kMarkPastParticiple);    return FinishWith(s, u"03");
    return true;

becomes `return FinishAsPastParticiple(s);`, declared with the rule list's
shared helpers (fi_en/helpers/shared_helpers.h, written by hand), which the
script includes where a file lacks it. Appending a code does not move the
current slot, so the order of the code and the mark does not matter.
Nothing changes in what any rule does.

Run from the top of a checkout: tools/refactor/name_past_participle_ending.py [--dry-run]
It can be run again, and on a tree that changed since: it names whatever
written-out ending it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

HEADER = "fi_en/helpers/shared_helpers.h"
ENDINGS = [
    re.compile(r'^([ \t]*)AppendCode\(s, u"03"\);\n[ \t]*SetMarkRel\(s, 0, kMarkPastParticiple\);\n'
               r'[ \t]*return true;\n', re.M),
    re.compile(r'^([ \t]*)SetMarkRel\(s, 0, kMarkPastParticiple\);\n[ \t]*AppendCode\(s, u"03"\);\n'
               r'[ \t]*return true;\n', re.M),
    re.compile(r'^([ \t]*)SetMarkRel\(s, 0, kMarkPastParticiple\);\n[ \t]*return EndWith\(s, u"03"\);\n',
               re.M),
]
INCLUDE = '#include "%s"\n' % HEADER


def add_include_of(text, include):
    if include in text:
        return text
    includes = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
    for m in includes:
        if m.group(0) > include:
            return text[:m.start()] + include + text[m.start():]
    end = includes[-1].end() if includes else 0
    return text[:end] + include + text[end:]


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    if "inline bool FinishAsPastParticiple(" not in (root / HEADER).read_text(encoding="utf-8"):
        print("%s has no FinishAsPastParticiple: apply the hand-written commit that defines it first"
              % HEADER)
        return 1
    total, files = 0, 0
    for path in sorted((root / "fi_en").rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file() or path.name == "shared_helpers.h":
            continue
        text = path.read_text(encoding="utf-8")
        new, n = text, 0
        for ending in ENDINGS:
            new, k = ending.subn(lambda m: m.group(1) + "return FinishAsPastParticiple(s);\n", new)
            n += k
        if n:
            new = add_include_of(new, INCLUDE)
            total += n
            files += 1
            if not dry:
                path.write_text(new, encoding="utf-8")
    print("endings named: %d in %d files" % (total, files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
