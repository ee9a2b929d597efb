#!/usr/bin/env python3
"""Makes `CodesEnd(s, codes)` the one test of how the codes so far end.

Rewrites, in every C++ source of the tree, the other spellings of that test:

  CodesEndWith(s, X), PrevCodeIs(s, X), LastCodeIs(s, X)   -> CodesEnd(s, X)
  Link5CodesNotEnd(s, X), CodesDoNotEnd(s, X)               -> !CodesEnd(s, X)
  PreviousCode(s), LastCode(s), LastTwoCodes(s),
  GetLastCodes(s, n), LastCodes(s, n)  ==/!= u"..."         -> CodesEnd / !CodesEnd
  EndsWith(s.CodeString, u"...")                            -> CodesEnd(s, u"...")
  Right(s.CodeString, 2) ==/!= u"..."                       -> CodesEnd / !CodesEnd

(the comparisons only where the literal is as long as the codes read, and
`EndsWith` only with whole codes), turns the other reads of `PreviousCode(s)`
into `LastCodes(s, 1)`, and removes the helpers no source uses any more.
`CodesEnd` and `LastCodes` themselves, with the decision on a code string
that is too short, stand in state/codes.h (written by hand, not by this
script).

The spellings differ on a code string shorter than the codes asked for:
`CodesEnd`, `PrevCodeIs`, `LastCodeIs`, `PreviousCode` and `LastCodes` read
codes that are not there (the rule does not fire); the others answered false
(and their negations true). With one helper the rule does not fire. So a
rewritten test changes what a rule does only where it came from the second
group and the rule's test would then hold: the places where it stands
negated or beside `||` are printed, with the rule around them, as
"may change: ...". Which of them do change is for a comparison of outputs
(tools/refactor/compare_outputs.sh) to show.

Run from the top of a checkout: tools/refactor/one_codes_end.py [--dry-run]
It can be run again, and on a tree that changed since: it rewrites whatever
old spelling it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver", "tools", "tests", "bench", "fuzz", "app"]
SKIP = ("tools/refactor/",)

# Spellings whose too-short answer was plain false (no out-of-range read).
PLAIN_FALSE = {"CodesEndWith", "Link5CodesNotEnd", "CodesDoNotEnd", "LastCode", "LastTwoCodes",
               "GetLastCodes", "EndsWith", "Right"}
RENAMED = {"CodesEndWith": "CodesEnd(", "PrevCodeIs": "CodesEnd(", "LastCodeIs": "CodesEnd(",
           "Link5CodesNotEnd": "!CodesEnd(", "CodesDoNotEnd": "!CodesEnd("}
CALL = re.compile(r"\b(CodesEndWith|PrevCodeIs|LastCodeIs|Link5CodesNotEnd|CodesDoNotEnd)\(")
# A comparison of the last codes read with a literal, or (for the one-code
# readers) with a code constant or a row's code field.
COMPARISON = re.compile(
    r"\b(?P<f>PreviousCode|LastCode|LastTwoCodes|GetLastCodes|LastCodes)\((?P<s>s|st)(?:, (?P<n>\d+))?\)"
    r"\s*(?P<op>==|!=)\s*(?P<lit>u\"[0-9A-Za-z]*\"|kCode\w+|r\.codes_end)")
CODES_READ = {"PreviousCode": 1, "LastCode": 1, "LastTwoCodes": 2}
ENDS_WITH = re.compile(r"\bEndsWith\((?P<s>s|st)\.CodeString, (?P<lit>u\"[0-9A-Za-z]*\")\)")
RIGHT = re.compile(r"\bRight\((?P<s>s|st)\.CodeString, (?P<n>\d+)\)\s*(?P<op>==|!=)\s*(?P<lit>u\"[0-9A-Za-z]*\")")
# Reads of the previous code that are no test of the ending.
PREVIOUS_CODE = re.compile(r"(?P<numeric>\bNumericValue\()?\bPreviousCode\((?P<s>s|st)\)")
# The helpers the rewrite leaves unused, wherever they are defined.
HELPERS = ["CodesEndWith", "PrevCodeIs", "LastCodeIs", "Link5CodesNotEnd", "CodesDoNotEnd", "LastCode",
           "LastTwoCodes", "PreviousCode"]
DEFINITION = re.compile(r"^(inline |static )?(bool|std::u16string|std::u16string_view) (%s)\(const State& s"
                        % "|".join(["CodesEnd", "LastCodes", "GetLastCodes"] + HELPERS))
RULE_CALL = re.compile(r"Rule\(s, (\w+|\"\w+\"), (\w+)")


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and path.is_file() and not rel.startswith(SKIP):
                yield rel, path


def rule_around(lines, index):
    """The rule whose call opens at or above line `index` (0-based)."""
    for k in range(index, max(-1, index - 12), -1):
        m = RULE_CALL.search(lines[k])
        if m:
            return "%s#%s" % (m.group(1).strip('"'), m.group(2))
    return "(no rule call just above)"


# The code tests stand in namespace kelvor now: a qualified call, or a
# using-declaration of one, from the Finnish-to-English vocabulary goes.
QUALIFIED = re.compile(r"\bfien::(?=(%s)\()" % "|".join(["CodesEnd", "LastCodes"] + HELPERS))
USING = re.compile(r"^\s*using fien::(%s);\s*$" % "|".join(["CodesEnd", "LastCodes"] + HELPERS))


def rewrite_line(line):
    """The line rewritten, and the spellings it rewrote (name, negated)."""
    done = []
    line = QUALIFIED.sub("", line)

    def call(m):
        name = m.group(1)
        done.append((name, RENAMED[name].startswith("!")))
        return RENAMED[name]

    def comparison(m):
        f, n, op, lit = m.group("f"), m.group("n"), m.group("op"), m.group("lit")
        read = CODES_READ.get(f, int(n) if n else 0)
        if f in CODES_READ and n:
            return m.group(0)
        if lit.startswith("u\""):
            if len(lit) - 3 != 2 * read:
                return m.group(0)
        elif read != 1:
            return m.group(0)
        done.append((f, op == "!="))
        return ("!" if op == "!=" else "") + "CodesEnd(%s, %s)" % (m.group("s"), lit)

    def ends_with(m):
        lit = m.group("lit")
        if (len(lit) - 3) % 2 or len(lit) == 3:
            return m.group(0)  # not whole codes: a test of characters
        done.append(("EndsWith", False))
        return "CodesEnd(%s, %s)" % (m.group("s"), lit)

    def right(m):
        n, op, lit = int(m.group("n")), m.group("op"), m.group("lit")
        if n % 2 or len(lit) - 3 != n:
            return m.group(0)
        done.append(("Right", op == "!="))
        return ("!" if op == "!=" else "") + "CodesEnd(%s, %s)" % (m.group("s"), lit)

    def previous_code(m):
        done.append(("PreviousCode read", False))
        if m.group("numeric"):  # reads a view
            return "NumericValue(LastCodes(%s, 1)" % m.group("s")  # its own ")" follows
        return "std::u16string(LastCodes(%s, 1))" % m.group("s")

    line = CALL.sub(call, line)
    line = COMPARISON.sub(comparison, line)
    line = ENDS_WITH.sub(ends_with, line)
    line = RIGHT.sub(right, line)
    line = PREVIOUS_CODE.sub(previous_code, line)
    # "!" before a negated call: `!Link5CodesNotEnd(...)` was `!!CodesEnd(...)`.
    return line.replace("!!CodesEnd(", "CodesEnd("), done


def remove_helper(text, name):
    """The text without the definitions and declarations of `name` (and the
    comment lines right above each), and how many it removed."""
    lines = text.split("\n")
    head = re.compile(r"^(inline |static )?(bool|std::u16string|std::u16string_view) %s\(const State& s" % name)
    removed = 0
    i = 0
    while i < len(lines):
        if not head.match(lines[i]):
            i += 1
            continue
        end = i
        if not lines[i].rstrip().endswith(";"):
            depth = 0
            for end in range(i, len(lines)):
                depth += lines[end].count("{") - lines[end].count("}")
                if depth == 0 and "}" in lines[end]:
                    break
        start = i
        while start > 0 and lines[start - 1].lstrip().startswith("//"):
            start -= 1
        # One blank line, not two, where the helper stood between blank lines.
        if start > 0 and end + 1 < len(lines) and not lines[start - 1].strip() and not lines[end + 1].strip():
            end += 1
        lines = lines[:start] + lines[end + 1:]
        removed += 1
        i = start
    return "\n".join(lines), removed


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    codes_h = (root / "state/codes.h").read_text(encoding="utf-8")
    if "inline bool CodesEnd(const State& s" not in codes_h:
        print("state/codes.h has no CodesEnd: apply the hand-written commit that defines it first")
        return 1
    changed, counts, may_change, left = {}, {}, [], []
    for rel, path in sources(root):
        text = path.read_text(encoding="utf-8")
        lines = [line for line in text.split("\n") if not USING.match(line)]
        for i, line in enumerate(lines):
            if DEFINITION.match(line):
                continue
            new, done = rewrite_line(line)
            for name, negated in done:
                counts[name] = counts.get(name, 0) + 1
                if name in PLAIN_FALSE and (negated or "||" in line):
                    may_change.append("%s:%d %s: %s" % (rel, i + 1, rule_around(lines, i), line.strip()))
            lines[i] = new
            if COMPARISON.search(new) or re.search(r"\b(previous_code|last_code)\s*(==|!=)", new) \
                    or re.search(r"\bEndsWith\((s|st)\.CodeString, u\"\w\w", new):
                left.append("%s:%d: %s" % (rel, i + 1, new.strip()))
        new_text = "\n".join(lines)
        if new_text != text:
            changed[rel] = new_text
    # The helpers nothing calls any more.
    texts = {rel: changed.get(rel) or p.read_text(encoding="utf-8") for rel, p in sources(root)}
    removed = []
    for name in HELPERS:
        use = re.compile(r"\b%s\((s|st)\b" % name)
        if any(use.search(line) and not DEFINITION.match(line)
               for t in texts.values() for line in t.split("\n")):
            continue
        for rel in sorted(texts):
            stripped, n = remove_helper(texts[rel], name)
            if n:
                texts[rel] = changed[rel] = stripped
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
