#!/usr/bin/env python3
"""Writes `return Fire(s);` of the name-and-genitive block rules as what it
is, `return true;`.

`Fire(State&)` of fi_en/link13/link13_block_rules.h gave true and did
nothing else: a second spelling of `return true` ("the stretch answers true,
and the block answers kHandled"), which a reader took for an action. This
rewrites its uses and removes it. Nothing changes in what any rule does.

Run from the top of a checkout: tools/refactor/fire_is_return_true.py [--dry-run | --check]
--check fails when anything would change. It can be run again: a tree
without `Fire(s)` is left as it is.
"""
import pathlib
import re
import sys

FOLDERS = ["fi_en", "en_fi", "driver", "wordforms", "english", "finnish", "text", "state", "core"]
USE = re.compile(r"\breturn Fire\(s\);")
HELPER = re.compile(r"// Ends the word for the block: the stretch answers true, and the block\n"
                    r"// answers kHandled\.\ninline bool Fire\(State&\) \{ return true; \}\n\n?")


def main(argv):
    dry = "--dry-run" in argv or "--check" in argv
    root = pathlib.Path(".")
    changed = 0
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            old = path.read_text(encoding="utf-8")
            new = HELPER.sub("", USE.sub("return true;", old))
            if new == old:
                continue
            changed += 1
            print(("would change %s (%d uses)" if dry else "changed %s (%d uses)")
                  % (path.as_posix(), len(USE.findall(old))))
            if not dry:
                path.write_text(new, encoding="utf-8")
    print("%d files" % changed)
    return 1 if "--check" in argv and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
