#!/usr/bin/env python3
"""Names the action ending the Finnish-to-English rules write out most:

    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    return true;

becomes `return EndAsPastParticiple(s);`, declared with the rule list's
shared helpers (fi_en/helpers/shared_helpers.h), which the script includes
where a file lacks it. Nothing changes in what any rule does.

Run from the top of a checkout: tools/refactor/name_past_participle_ending.py [--dry-run]
It can be run again: a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

HEADER = "fi_en/helpers/shared_helpers.h"
HELPER = '''// Ends the current word as a past participle: appends its code "03" and
// marks it, and answers true (the word is finished).
inline bool EndAsPastParticiple(State& s) {
  AppendCode(s, u"03");
  SetMarkRel(s, 0, kMarkPastParticiple);
  return true;
}

'''
ENDING = re.compile(r'^([ \t]*)AppendCode\(s, u"03"\);\n[ \t]*SetMarkRel\(s, 0, kMarkPastParticiple\);\n'
                    r'[ \t]*return true;\n', re.M)
INCLUDE = '#include "%s"\n' % HEADER


def add_include(text):
    return add_include_of(text, INCLUDE)


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    total, files = 0, 0
    for path in sorted((root / "fi_en").rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.name == "shared_helpers.h":
            continue
        text = path.read_text(encoding="utf-8")
        new, n = ENDING.subn(lambda m: m.group(1) + "return EndAsPastParticiple(s);\n", text)
        if n:
            new = add_include(new)
            total += n
            files += 1
            if not dry:
                path.write_text(new, encoding="utf-8")
    header = root / HEADER
    text = header.read_text(encoding="utf-8")
    if "EndAsPastParticiple" not in text:
        text = text.replace("}  // namespace kelvor", HELPER + "}  // namespace kelvor")
        for inc in ('#include "state/codes.h"\n', '#include "state/slot_actions.h"\n'):
            text = add_include_of(text, inc)
        if not dry:
            header.write_text(text, encoding="utf-8")
    print("endings named: %d in %d files" % (total, files))
    return 0


def add_include_of(text, include):
    if include in text:
        return text
    includes = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
    for m in includes:
        if m.group(0) > include:
            return text[:m.start()] + include + text[m.start():]
    end = includes[-1].end() if includes else 0
    return text[:end] + include + text[end:]


if __name__ == "__main__":
    sys.exit(main(sys.argv))
