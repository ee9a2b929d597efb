#!/usr/bin/env python3
"""Makes `CodesEnd(s, codes)` the one test of how the codes so far end.

Rewrites, in every C++ source of the tree, the other spellings of that test:

  CodesEndWith(s, X), PrevCodeIs(s, X), LastCodeIs(s, X)   -> CodesEnd(s, X)
  Link5CodesNotEnd(s, X), CodesDoNotEnd(s, X)               -> !CodesEnd(s, X)
  PreviousCode(s), LastCode(s), LastTwoCodes(s),
  GetLastCodes(s, n), LastCodes(s, n)  ==/!= u"..."         -> CodesEnd / !CodesEnd

(the comparisons only where the literal is as long as the codes read), moves
`CodesEnd` and `LastCodes` into state/codes.h with the decision on a code
string that is too short, and removes the helpers no source uses any more.

The spellings differ on a code string shorter than the codes asked for:
`CodesEnd`, `PrevCodeIs`, `LastCodeIs`, `PreviousCode` and `LastCodes` read
codes that are not there (the rule does not fire); the others answered false
(and their negations true). With one helper the rule does not fire. So a
rewritten test changes what a rule does only where it came from the second
group and stands negated or beside `||` inside a rule's test: those places
are printed, with the rule around them, as "may change: ...".

Run from the top of a checkout: tools/refactor/one_codes_end.py [--dry-run]
It can be run again: a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver", "tools", "tests", "bench", "fuzz", "app"]
SKIP = {"tools/refactor"}

OLD_DEFINITION = '''// Whether CodeString ends with the code sequence (written oldest first).
inline bool CodesEndWith(const State& s, std::u16string_view codes) {
  return EndsWith(s.CodeString, codes);
}
'''
NEW_DEFINITION = '''// The last n codes of CodeString, read in place; reading codes that are not
// there is out of range for the rule being evaluated.
inline std::u16string_view LastCodes(const State& s, int n) {
  if (Len(s.CodeString) < 2L * n) NoteOutOfRange();
  return GetLastCodes(s, n);
}
// The one test of how the codes so far end: whether CodeString ends with the
// code sequence (written oldest first). A CodeString shorter than the
// sequence would have codes read that are not there: the test is out of
// range, and the rule whose test asks it does not fire, negated or not
// (`!CodesEnd(s, u"0101")` does not fire on the second word either).
// Outside a rule's test it answers false.
inline bool CodesEnd(const State& s, std::u16string_view codes) {
  return LastCodes(s, static_cast<int>(codes.size() / 2)) == codes;
}
'''
MOVED_FROM_SLOT_WORDS = [
    '''// The last n codes of CodeString, read in place; reading codes that are not
// there is out of range for the rule being evaluated.
inline std::u16string_view LastCodes(const State& s, int n) {
  if (Len(s.CodeString) < 2L * n) NoteOutOfRange();
  return GetLastCodes(s, n);
}
''',
    '''// The end of CodeString is the code sequence (oldest first); a shorter
// CodeString makes the test out of range.
inline bool CodesEnd(const State& s, std::u16string_view codes) {
  return LastCodes(s, static_cast<int>(codes.size() / 2)) == codes;
}
''',
]

# Spellings whose too-short answer was plain false (no out-of-range read).
PLAIN_FALSE = {"CodesEndWith", "Link5CodesNotEnd", "CodesDoNotEnd", "LastCode", "LastTwoCodes",
               "GetLastCodes"}
RENAMED = {"CodesEndWith": "CodesEnd(", "PrevCodeIs": "CodesEnd(", "LastCodeIs": "CodesEnd(",
           "Link5CodesNotEnd": "!CodesEnd(", "CodesDoNotEnd": "!CodesEnd("}
CALL = re.compile(r"\b(CodesEndWith|PrevCodeIs|LastCodeIs|Link5CodesNotEnd|CodesDoNotEnd)\(")
COMPARISON = re.compile(
    r"\b(?P<f>PreviousCode|LastCode|LastTwoCodes|GetLastCodes|LastCodes)\(s(?:, (?P<n>\d+))?\)"
    r"\s*(?P<op>==|!=)\s*(?P<lit>u\"[0-9A-Za-z]*\")")
CODES_READ = {"PreviousCode": 1, "LastCode": 1, "LastTwoCodes": 2}
# The helpers the rewrite leaves unused: (file, name).
HELPERS = [("fi_en/link10/link10_rules.h", "PrevCodeIs"), ("fi_en/link17/link17_rules.h", "LastCodeIs"),
           ("fi_en/link5/link5_rules.h", "Link5CodesNotEnd"),
           ("fi_en/link16/link16_rules.h", "CodesDoNotEnd"),
           ("driver/dispatcher/steps.h", "LastCode"),
           ("driver/dispatcher/preprocess_word.cpp", "LastCode"),
           ("wordforms/english/word_form_text.h", "LastCode"),
           ("wordforms/english/word_form_text.h", "LastTwoCodes")]
DEFINITION = re.compile(r"^(inline |static )?(bool|std::u16string|std::u16string_view) (%s)\(const State& s"
                        % "|".join(["CodesEndWith", "CodesEnd", "LastCodes", "GetLastCodes"] +
                                   sorted({name for _, name in HELPERS})))
RULE_CALL = re.compile(r"Rule\(s, (\w+|\"\w+\"), (\w+)")


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and not any(rel.startswith(s) for s in SKIP) \
                    and "/build" not in "/" + rel:
                yield rel, path


def rule_around(lines, index):
    """The rule whose call opens at or above line `index` (0-based)."""
    for k in range(index, max(-1, index - 12), -1):
        m = RULE_CALL.search(lines[k])
        if m:
            return "%s#%s" % (m.group(1).strip('"'), m.group(2))
    return "(no rule call just above)"


def rewrite_line(line):
    """The line rewritten, and the spellings it rewrote (name, negated)."""
    done = []

    def call(m):
        name = m.group(1)
        done.append((name, RENAMED[name].startswith("!")))
        return RENAMED[name]

    def comparison(m):
        f, n, op, lit = m.group("f"), m.group("n"), m.group("op"), m.group("lit")
        read = CODES_READ.get(f, int(n) if n else 0)
        if len(lit) - 3 != 2 * read or (f in CODES_READ and n):
            return m.group(0)
        done.append((f, op == "!="))
        return ("!" if op == "!=" else "") + "CodesEnd(s, %s)" % lit

    line = CALL.sub(call, line)
    line = COMPARISON.sub(comparison, line)
    return line.replace("!!CodesEnd(", "CodesEnd("), done


def remove_helper(text, name):
    """The text without the definition or declaration of `name` (and the
    comment lines right above it), or None when it has none."""
    lines = text.split("\n")
    head = re.compile(r"^(inline |static )?(bool|std::u16string|std::u16string_view) %s\(const State& s" % name)
    for i, line in enumerate(lines):
        if not head.match(line):
            continue
        end = i
        if not line.rstrip().endswith(";"):
            depth = 0
            for end in range(i, len(lines)):
                depth += lines[end].count("{") - lines[end].count("}")
                if depth == 0 and "}" in lines[end]:
                    break
        start = i
        while start > 0 and lines[start - 1].lstrip().startswith("//"):
            start -= 1
        return "\n".join(lines[:start] + lines[end + 1:])
    return None


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    changed, counts, may_change, left = {}, {}, [], []
    codes_h = root / "state/codes.h"
    text = codes_h.read_text(encoding="utf-8")
    if OLD_DEFINITION in text:
        changed["state/codes.h"] = text.replace(OLD_DEFINITION, NEW_DEFINITION)
        slot_words = (root / "state/slot_words.h").read_text(encoding="utf-8")
        for block in MOVED_FROM_SLOT_WORDS:
            slot_words = slot_words.replace(block, "")
        changed["state/slot_words.h"] = slot_words
    for rel, path in sources(root):
        text = changed.get(rel) or path.read_text(encoding="utf-8")
        lines = text.split("\n")
        for i, line in enumerate(lines):
            if DEFINITION.match(line):
                continue
            new, done = rewrite_line(line)
            for name, negated in done:
                counts[name] = counts.get(name, 0) + 1
                if name in PLAIN_FALSE and (negated or "||" in line):
                    may_change.append("%s:%d %s: %s" % (rel, i + 1, rule_around(lines, i), line.strip()))
            lines[i] = new
            if COMPARISON.search(new) or re.search(r"\b(previous_code|last_code)\s*(==|!=)", new):
                left.append("%s:%d: %s" % (rel, i + 1, new.strip()))
        new_text = "\n".join(lines)
        if new_text != text or rel in changed:
            changed[rel] = new_text
    # The helpers nothing calls any more.
    everything = "\n".join(changed.get(rel) or p.read_text(encoding="utf-8") for rel, p in sources(root))
    removed = []
    for rel, name in HELPERS:
        if re.search(r"\b%s\(s\b" % name, everything):
            continue
        text = changed.get(rel) or ((root / rel).read_text(encoding="utf-8") if (root / rel).exists() else None)
        stripped = remove_helper(text, name) if text else None
        if stripped is not None:
            changed[rel] = stripped
            removed.append("%s %s" % (rel, name))
    for rel, text in sorted(changed.items()):
        if not dry:
            (root / rel).write_text(text, encoding="utf-8")
    for name in sorted(counts):
        print("rewritten %s: %d" % (name, counts[name]))
    for r in removed:
        print("removed helper: %s" % r)
    for m in may_change:
        print("may change: %s" % m)
    for l in left:
        print("left as it is: %s" % l)
    print("files changed: %d" % len(changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
