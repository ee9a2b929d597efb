#!/usr/bin/env python3
"""Makes `BeginsWithCapital(text)` the one capital test.

Before, four spellings did it with two meanings. `NotLowerStart` (defined
twice: state/slot_words.h and wordforms/english/word_form_text.h) and its
aliases `CapitalStart` (twice) and `UpperStart` were true on an empty text;
`BeginsWithCapital` (core/ustr.h) read an empty text as out of range, so the
rule around it did not fire. The one `BeginsWithCapital`, written by hand in
core/ustr.h, passes the empty text (it has no lower-case first letter).

This rewrites the uses of the other spellings, removes their definitions,
and at the old `BeginsWithCapital` tests that meet an empty source token on
real text (found by an instrumented run over both development texts and all
golden inputs) writes the empty case out beside the test, so that those
rules still do not fire on an empty word:

  EnglishFinnishRules2#807, EnglishFinnishRules3#910,
  PreprocessWordEnglishContext#401, TakeCapitalisedNextWord (no identity),
  TagEnglishSourceWord#605, WordFormRules8#175; and WordFormRules8#102,
  which the analyser's tests reach with no typed word.

Nothing else changes what a rule does.

Run from the top of a checkout: tools/refactor/one_capital_test.py [--dry-run]
It can be run again, and on a tree that changed since: it rewrites whatever
old spelling it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

from tree_sources import sources


# Definitions of the old spellings, each with the comment above it.
DEFINITION = re.compile(
    r"(?:^//[^\n]*\n)*^inline bool (?:NotLowerStart|CapitalStart|UpperStart)\(std::u16string_view t\) "
    r"\{(?:[^{}]*)\}\n", re.M)
USING = re.compile(r"^using (?:fien|wordforms)::(?:NotLowerStart|CapitalStart|UpperStart);\n", re.M)
CALL = re.compile(r"(?<![\w.])(?:(?:kelvor::)?(?:fien|wordforms)::)?(?:NotLowerStart|CapitalStart|UpperStart)\(")

# The old tests that met an empty token: (file, old text, new text).
EMPTY_CASES = [
    ("en_fi/cascade/stage2_pending_prepositions_and_relatives.cpp",
     "return SameLower(Cur(s), s.TypedWord) && BeginsWithCapital(s.token(2));",
     "return SameLower(Cur(s), s.TypedWord) && !s.token(2).empty() && BeginsWithCapital(s.token(2));"),
    ("en_fi/cascade/stage3_postpositions_and_participles.cpp",
     "return BeginsWithCapital(s.TypedWord) && BeginsWithCapital(s.token(2)) &&",
     "return BeginsWithCapital(s.TypedWord) && !s.token(2).empty() && BeginsWithCapital(s.token(2)) &&"),
    ("driver/dispatcher/english_context.cpp",
     "return s.FoundFlag == 0 && BeginsWithCapital(token) && BeginsWithCapital(NextWord(s));",
     "return s.FoundFlag == 0 && BeginsWithCapital(token) && !NextWord(s).empty() &&\n"
     "               BeginsWithCapital(NextWord(s));"),
    ("en_fi/cascade/stage2_word_fixes_and_genitives.cpp",
     'return s.token(1) == u" " && BeginsWithCapital(s.token(2)); }',
     'return s.token(1) == u" " && !s.token(2).empty() && BeginsWithCapital(s.token(2)); }'),
    ("english/tagging/source_tagging_previous_codes.cpp",
     "LowerChar(st.token(0)[0]) == st.token(0)[0] &&\n                    BeginsWithCapital(st.token(-2));",
     "LowerChar(st.token(0)[0]) == st.token(0)[0] &&\n"
     "                    !st.token(-2).empty() && BeginsWithCapital(st.token(-2));"),
    ("finnish/analyser/word_form_rules8_place_names.cpp",
     "return s.TargetIndex > 2 && BeginsWithCapital(s.token(-2)) && NumericValue(s.slot(-1)) == 0;",
     "return s.TargetIndex > 2 && !s.token(-2).empty() && BeginsWithCapital(s.token(-2)) &&\n"
     "           NumericValue(s.slot(-1)) == 0;"),
    # Met by the analyser's own tests, which give no typed word.
    ("finnish/analyser/word_form_rules8_case_rules.cpp",
     "return BeginsWithCapital(s.TypedWord) && !Contains(s.TypedWord, u\"-\") &&",
     "return !s.TypedWord.empty() && BeginsWithCapital(s.TypedWord) && !Contains(s.TypedWord, u\"-\") &&"),
]
# The old definition: out of range on an empty text.
OLD_DEFINITION = "bool BeginsWithCapital(std::u16string_view s) {\n  if (s.empty()) {\n    NoteOutOfRange();"


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    if "inline bool BeginsWithCapital(std::u16string_view s) { return s.empty() ||" not in \
            (root / "core/ustr.h").read_text(encoding="utf-8"):
        print("core/ustr.h has not the one BeginsWithCapital: apply the hand-written commit that defines it first")
        return 1
    changed, counts = {}, {}
    for rel, path in sources(root):
        text = path.read_text(encoding="utf-8")
        if OLD_DEFINITION in text:
            print("left as it is: %s still defines the old BeginsWithCapital" % rel)
        new, n = DEFINITION.subn("", text)
        counts["definitions removed"] = counts.get("definitions removed", 0) + n
        new, n = USING.subn("", new)
        counts["using removed"] = counts.get("using removed", 0) + n
        new, n = CALL.subn("BeginsWithCapital(", new)
        counts["calls rewritten"] = counts.get("calls rewritten", 0) + n
        for file, old, empty_case in EMPTY_CASES:
            if rel == file and old in new:
                new = new.replace(old, empty_case)
                counts["empty cases written out"] = counts.get("empty cases written out", 0) + 1
        if new != text:
            changed[rel] = new
    if not dry:
        for rel, text in changed.items():
            (root / rel).write_text(text, encoding="utf-8")
    for name in sorted(counts):
        print("%s: %d" % (name, counts[name]))
    for rel, path in sources(root):
        text = changed.get(rel) or path.read_text(encoding="utf-8")
        for k, line in enumerate(text.split("\n")):
            if re.search(r"\b(NotLowerStart|CapitalStart|UpperStart)\b", line):
                print("left as it is: %s:%d: %s" % (rel, k + 1, line.strip()))
    print("files changed: %d" % len(changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
