#!/usr/bin/env python3
"""Points every use of a variable that only one translation direction's rules
read and write at that direction's own part of the state.

Those variables are declared in fi_en/fi_en_state.h and en_fi/en_fi_state.h,
no longer in state/state.h: `s.LinkFiveFlag` becomes `FiEn(s).LinkFiveFlag`,
`s.MilitaryWordSeen` becomes `EnFi(s).MilitaryWordSeen`, and a file that uses
a part gets the include of its header. The name-case helpers moved from
state/ to fi_en/helpers/name_case.h with them: their include is rewritten,
and a file that calls them gets it. Nothing changes in what any rule does.

Run from the top of a checkout (git ls-files gives the files):
  tools/refactor/direction_state_uses.py [--dry-run | --check]
--dry-run lists what would change, --check fails when anything would. It can
be run again: a tree already rewritten is left as it is, so it can be run
once more after merging branches that still spell the old uses.
"""
import re
import subprocess
import sys

FI_EN = ["MentionedNouns", "IntroducedNouns", "RepeatedWords", "GenitiveSlot", "ClassFourSlot",
         "ClauseBreakPosition", "NumberSlot", "LinkFiveFlag", "NameAfterBeFlag",
         "PluralAfterNumberPosition", "PendingPluralSlot", "FractionSlot", "FirstNameFlag",
         "LastCaseEnding", "PreviousOutputWord", "SavedSourcePosition"]
EN_FI = ["ModifierPosition", "RememberedSubjectNoun", "ObjectModifierNominative",
         "ObjectModifierSlot", "MilitaryWordSeen"]
PARTS = [("FiEn", FI_EN, '#include "fi_en/fi_en_state.h"\n'),
         ("EnFi", EN_FI, '#include "en_fi/en_fi_state.h"\n')]
# The headers that declare the parts and the names: their own text stays.
OWN = {"fi_en/fi_en_state.h", "en_fi/en_fi_state.h", "fi_en/helpers/name_case.h",
       "fi_en/helpers/name_case.cpp"}

NAME_CASE = '#include "fi_en/helpers/name_case.h"\n'
OLD_NAME_CASE = '#include "state/name_case.h"\n'
NAME_CASE_USE = re.compile(r"\b(LowerKeepingNames|NameCapitalBack|LowerFirstKeepingNames|"
                           r"CopiedNameFromSource)\s*\(")


def field_pattern(fields):
    # A field read through a State named s or st; FiEn(s).Field is left alone.
    return re.compile(r"(?<![\w.>)])\b(s|st)\.(" + "|".join(fields) + r")\b")


def with_include(text, include):
    """The text with `include` among its quoted includes, in sorted place."""
    if include in text:
        return text
    quoted = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
    own = quoted[0] if quoted and quoted[0].start() == text.find("#include") else None
    for m in quoted:
        if m is not own and m.group(0) > include:
            return text[:m.start()] + include + text[m.start():]
    at = quoted[-1].end() if quoted else 0
    return text[:at] + include + text[at:]


def rewrite(path, text):
    for accessor, fields, include in PARTS:
        text, count = field_pattern(fields).subn(accessor + r"(\1).\2", text)
        if count or re.search(r"\b" + accessor + r"\((s|st)\)\.", text):
            text = with_include(text, include)
    if OLD_NAME_CASE in text:
        text = text.replace(OLD_NAME_CASE, "")
        text = with_include(text, NAME_CASE)
    if NAME_CASE_USE.search(text) and not path.startswith("fi_en/helpers/name_case"):
        text = with_include(text, NAME_CASE)
    return text


def main(argv):
    dry = "--dry-run" in argv or "--check" in argv
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp", "*.inc"], check=True,
                           capture_output=True, text=True).stdout.split()
    changed = []
    for path in files:
        if path in OWN or path.startswith("state/"):
            continue  # state/ is below both directions and names them only in comments
        with open(path, encoding="utf-8") as f:
            old = f.read()
        new = rewrite(path, old)
        if new != old:
            changed.append(path)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
    for path in changed:
        print(("would change " if dry else "changed ") + path)
    print("%d files" % len(changed))
    return 1 if "--check" in argv and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
