#!/usr/bin/env python3
"""Gives each of two unrelated types that shared a name a name of its own.

Each row below names a file, the type's old name and its new one; the type is
private to that file (an anonymous namespace), so the rename is a whole-word
replacement inside the file. The type of the same old name in the other file
keeps it. Nothing changes in what any rule does.

Run from the top of a checkout: tools/refactor/unique_type_names.py [--dry-run]
It can be run again, and on a tree that changed since: a file already
renamed, or one that no longer defines the old type, is left as it is.
"""
import pathlib
import re
import sys

RENAMES = [
    # Finnish forms of "be" and the English each gives back (the other BeForm:
    # a form of "olla" before an English -ing form).
    ("en_fi/cascade/stage1_single_word_fixes.cpp", "BeForm", "BeFormReading"),
    # The English possessive determiners read in context (the other: the
    # determiner and the genitive pronoun it becomes).
    ("english/lookup/context_words.cpp", "Determiner", "PossessiveDeterminer"),
    # How far back a verbal noun stands (the other: what it becomes after a
    # preposition).
    ("en_fi/cascade/stage1_passives_perfects_questions.cpp", "GerundRow", "GerundDistanceRow"),
    # A perfect after a negated "do" (the other: a negation before a participle).
    ("fi_en/link17/link17_name_function_word_rules.cpp", "NegatedPerfect", "NegatedDoPerfect"),
    # A possession phrase and its form of "olla" (the other: the auxiliaries of
    # a Finnish-to-English perfect).
    ("en_fi/verb_phrase/plural_and_possession_rules.cpp", "PerfectAuxiliary", "PossessionPerfect"),
    # An object pronoun and the subject it becomes (the other: an object or
    # possessive pronoun before a verb).
    ("fi_en/link8/reorder_object_pronoun.cpp", "PronounSubject", "ObjectPronounSubject"),
]


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    for rel, old, new in RENAMES:
        path = root / rel
        if not path.exists():
            print("missing: %s" % rel)
            continue
        text = path.read_text(encoding="utf-8")
        if not re.search(r"^\s*struct %s\b" % old, text, re.M):
            print("left as it is: %s (no struct %s)" % (rel, old))
            continue
        renamed, n = re.subn(r"\b%s\b" % old, new, text)
        print("%s: %s -> %s, %d places" % (rel, old, new, n))
        if not dry:
            path.write_text(renamed, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
