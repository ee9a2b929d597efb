#!/usr/bin/env python3
"""Gives rules new numbers from a committed table, in the code and wherever an
identity is written.

renumbering.tsv, beside this file, holds one line per rule: the procedure, its
old number, its new number, what the rule is, and perhaps the fingerprint of
the rule the line means (tab-separated; "#" opens a comment line). For each
line whose rule the engine still registers under its old number, this tool

- rewrites the number at the place the registry reads it from (the third
  argument of the Rule call, or the `rule` field of a table row), and the
  name of the rule's act variable there (act425 -> act40201);
- rewrites every written identity `Procedure#OLD` (rule-effect cases, trace
  and golden tests, docs) in the files git tracks;
- rewrites the bare numbers of a procedure's rules in the test files the
  table names for it (a line "@FILE<tab>PROCEDURE": the file's case tables
  give a rule by its number alone, and a negative one as a rule that must
  not fire).

A line without a fingerprint whose old identity is no longer registered was
applied before and is skipped, so the tool can be run again after merging
other work; such a line's old number is never given again.

A chain (A -> B while B -> C) or a swap (A -> B, B -> A) gives a number that
is another line's old one: after a first run the rule at B is the one that
was at A, and a table of numbers alone would move it on. Every line whose old
number is also a line's new number therefore carries the fingerprint of the
rule it means (its file and a hash of the text of its Rule call or table row,
with the rule's own number and act names left out; `--fingerprint` prints
it), and it moves only the rule whose fingerprint matches. All the lines
that apply are applied at once, from the code as it was, so the order of the
lines does not matter. A fingerprinted line whose fingerprint is found at
its new number was applied before; one whose old number is registered but
matches neither rule is reported and nothing is changed; one whose old
number is gone and whose fingerprint matches nothing is reported and
skipped. Written identities and bare numbers of a fingerprinted line are
rewritten only in the run that moves its rule.

It stops, changing nothing, when a new identity is already given elsewhere,
or when it cannot find the number at a rule's place.

Usage: renumber_rules.py [--dry-run] SOURCE_ROOT
       renumber_rules.py --help
       renumber_rules.py --map FILE   (prints FILE with every old identity of
                                       the table written as its new one: to
                                       compare rule counts taken before)
       renumber_rules.py --fingerprint SOURCE_ROOT PROCEDURE#N ...
                                      (prints the fingerprint of each rule as
                                       the code gives it now)
"""
import collections
import hashlib
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import rule_registry  # noqa: E402

TABLE = HERE / "renumbering.tsv"
# The retired identities name the rules they were given to once: they are
# never rewritten to the new numbers.
RETIRED = "tools/rules/retired-identities.tsv"
# Text files whose written identities follow the code (the sources are
# rewritten at the rules' places only).
TEXT_SUFFIXES = (".tsv", ".md", ".txt", ".cpp", ".h", ".py", ".golden")

Row = collections.namedtuple("Row", "proc old new what fingerprint lineno")


def read_files(path=None):
    """{test file: procedures} from the table's "@FILE<tab>PROCEDURE" lines."""
    path = TABLE if path is None else path
    files = {}
    for line in path.read_text(encoding="utf-8").split("\n"):
        if line.startswith("@"):
            name, _, proc = line[1:].partition("\t")
            files.setdefault(name, []).append(proc.strip())
    return files


def map_bare_numbers(text, procs, mapping):
    """The numbers of the rules of `procs` in a case table, written anew."""
    olds = {old: new for (proc, old), new in mapping.items() if proc in procs}
    if not olds:
        return text
    pattern = re.compile(r"(?<![\w.#'])(%s)(?![\w.'])" % "|".join(str(o) for o in sorted(olds, reverse=True)))
    return pattern.sub(lambda m: str(olds[int(m.group(1))]), text)


def read_rows(path=None):
    """The table's lines, checked: no rule renumbered twice, no new number
    given twice, and a line whose old number is another line's new one
    carries a fingerprint."""
    path = TABLE if path is None else path
    rows, seen = [], set()
    for lineno, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith(("#", "@")):
            continue
        fields = line.split("\t")
        if len(fields) < 3:
            raise ValueError("%s:%d: procedure, old number, new number" % (path.name, lineno))
        key = (fields[0], int(fields[1]))
        if key in seen:
            raise ValueError("%s:%d: %s#%s is renumbered twice" % (path.name, lineno, *fields[:2]))
        seen.add(key)
        what = fields[3] if len(fields) > 3 else ""
        fingerprint = fields[4].strip() if len(fields) > 4 and fields[4].strip() else None
        rows.append(Row(fields[0], int(fields[1]), int(fields[2]), what, fingerprint, lineno))
    by_old = {(r.proc, r.old): r for r in rows}
    news = set()
    for r in rows:
        if (r.proc, r.new) in news:
            raise ValueError("%s#%d is the new number of two rules" % (r.proc, r.new))
        news.add((r.proc, r.new))
        # a new number that is another line's old one would be moved again
        # when the table is applied a second time, unless that line tells
        # its rule by the fingerprint
        moved_on = by_old.get((r.proc, r.new))
        if moved_on is not None and moved_on.fingerprint is None:
            raise ValueError("%s#%d is both a new and an old number: the line of %s#%d needs the "
                             "fingerprint of its rule" % (r.proc, r.new, r.proc, r.new))
    return rows


def read_table(path=None):
    """{(procedure, old number): new number} of every line."""
    return {(r.proc, r.old): r.new for r in read_rows(path)}


IDENTITY = re.compile(r"\b([A-Z][A-Za-z0-9]*)#(\d+)\b")


def map_text(text, mapping):
    def one(m):
        new = mapping.get((m.group(1), int(m.group(2))))
        return m.group(0) if new is None else "%s#%d" % (m.group(1), new)

    return IDENTITY.sub(one, text)


def number_token(reg, proc, old):
    """(file, line) of the number literal that gives (proc, old), from the
    places the registry found."""
    where = reg.places.get((proc, old), {})
    out = []
    for token, place in where.items():
        rel, _, line = place.rpartition(":")
        out.append((rel, int(line)))
    return out


def standalone(number):
    return re.compile(r"(?<![\w.#'])%d(?![\w.'])" % number)


def number_line(lines, line, number):
    """The index of the line holding the rule's number: the Rule call's third
    argument is on its line or, for a call written over several lines, within
    the next two; with the count of the number on that line (0: not found)."""
    at = line - 1
    for k in range(at, min(at + 3, len(lines))):
        found = len(standalone(number).findall(lines[k]))
        if found:
            return k, found
    return at, 0


def rule_text(lines, line, number):
    """The text of the Rule call or table row that gives `number` at `line`:
    from the bracket that opens around the number to the one that closes it,
    the number itself written "#" and act names "act#", blanks closed up."""
    k, count = number_line(lines, line, number)
    if count == 0:
        return None
    first = max(0, line - 1 - 3)
    text = "\n".join(lines[first:k + 40])
    offset = sum(len(lines[j]) + 1 for j in range(first, k))
    m = standalone(number).search(lines[k])
    at = offset + m.start()
    # bracket depth by position, literals skipped
    in_literal = [False] * len(text)
    quote = None
    j = 0
    while j < len(text):
        ch = text[j]
        if quote:
            in_literal[j] = True
            if ch == "\\":
                if j + 1 < len(text):
                    in_literal[j + 1] = True
                j += 2
                continue
            if ch == quote or ch == "\n":
                quote = None
        elif ch in "\"'" and not (ch == "'" and j > 0 and text[j - 1].isalnum()):
            quote = ch
            in_literal[j] = True
        j += 1
    opens, closes = "({[", ")}]"
    depth, start = 0, None
    for j in range(at - 1, -1, -1):
        if in_literal[j]:
            continue
        if text[j] in closes:
            depth += 1
        elif text[j] in opens:
            if depth == 0:
                start = j
                break
            depth -= 1
    if start is None:
        return None
    depth, end = 0, None
    for j in range(start, len(text)):
        if in_literal[j]:
            continue
        if text[j] in opens:
            depth += 1
        elif text[j] in closes:
            depth -= 1
            if depth == 0:
                end = j
                break
    if end is None:
        return None
    body = text[start:at] + "#" + text[m.end() + offset:end + 1]
    body = re.sub(r"\bacts?\d+\b", "act#", body)
    return " ".join(body.split())


def fingerprint_of(root, reg, proc, number, cache=None):
    """FILE@HASH of the rule (proc, number) as the code gives it, or None."""
    where = number_token(reg, proc, number)
    if len(where) != 1:
        return None
    rel, line = where[0]
    cache = {} if cache is None else cache
    if rel not in cache:
        cache[rel] = (root / rel).read_text(encoding="utf-8").split("\n")
    text = rule_text(cache[rel], line, number)
    if text is None:
        return None
    return "%s@%s" % (rel, hashlib.sha1(text.encode("utf-8")).hexdigest()[:12])


def rows_to_apply(root, reg, rows):
    """The lines to apply in this run, and the problems and notes found."""
    todo, problems, notes, cache = [], [], [], {}
    for r in rows:
        registered = (r.proc, r.old) in reg.identities
        if r.fingerprint is None:
            if registered:
                todo.append(r)
            continue
        if registered and fingerprint_of(root, reg, r.proc, r.old, cache) == r.fingerprint:
            todo.append(r)
        elif ((r.proc, r.new) in reg.identities
              and fingerprint_of(root, reg, r.proc, r.new, cache) == r.fingerprint):
            continue
        elif registered:
            problems.append("%s#%d (table line %d): the fingerprint %s matches no rule: %s#%d is %s"
                            % (r.proc, r.old, r.lineno, r.fingerprint, r.proc, r.old,
                               fingerprint_of(root, reg, r.proc, r.old, cache)))
        else:
            notes.append("%s#%d (table line %d): the fingerprint %s matches no rule; the line is "
                         "skipped" % (r.proc, r.old, r.lineno, r.fingerprint))
    moving = {(r.proc, r.old) for r in todo}
    retired = retired_identities(root)
    for r in todo:
        if "%s#%d" % (r.proc, r.new) in retired:
            problems.append("%s#%d: the new number is retired (%s); take the next free one"
                            % (r.proc, r.new, retired["%s#%d" % (r.proc, r.new)]))
        if (r.proc, r.new) in reg.identities and (r.proc, r.new) not in moving:
            problems.append("%s#%d: the new number is given already at %s" % (r.proc, r.new,
                                                                          reg.identities[(r.proc, r.new)]))
    return todo, problems, notes


def retired_identities(root):
    """{identity: the commit that retired it} from the kept list of `root`."""
    path = pathlib.Path(root) / RETIRED
    out = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").split("\n"):
            fields = line.split("\t")
            if len(fields) == 3 and not line.startswith(("#", "@")):
                out[fields[0]] = "retired in %s" % fields[1]
    return out


def plan_source(root, reg, todo):
    """{file: {line index: {old number: new number}}} for the rules to
    renumber, the files' lines as they are, and the list of problems."""
    edits, problems, lines_of = {}, [], {}
    for r in todo:
        for rel, line in number_token(reg, r.proc, r.old):
            if rel not in lines_of:
                lines_of[rel] = (root / rel).read_text(encoding="utf-8").split("\n")
            k, found = number_line(lines_of[rel], line, r.old)
            if found == 1:
                edits.setdefault(rel, {}).setdefault(k, {})[r.old] = r.new
            elif found > 1:
                problems.append("%s:%d: %d appears %d times; renumber %s#%d by hand"
                                % (rel, k + 1, r.old, found, r.proc, r.old))
            else:
                problems.append("%s:%d: no number %d for %s#%d" % (rel, line, r.old, r.proc, r.old))
    return edits, lines_of, problems


def rewrite_source(reg, todo, rel, lines, line_edits):
    """The text of `rel` with the numbers at the rules' places and the act
    names written anew, every change made at once from the text as it was."""
    moved = {(r.proc, r.old) for r in todo}
    # a number that another rule of the file keeps: its act name changes at
    # the moved rule's place only
    kept = {ident[1] for ident, where in reg.places.items() if ident not in moved
            for place in where.values() if place.rpartition(":")[0] == rel}
    everywhere, at_line = {}, {}
    for r in todo:
        for place_rel, line in number_token(reg, r.proc, r.old):
            if place_rel != rel:
                continue
            names = {"act%d" % r.old: "act%d" % r.new, "acts%d" % r.old: "acts%d" % r.new}
            if r.old in kept:
                k, _ = number_line(lines, line, r.old)
                at_line.setdefault(k, {}).update(names)
            else:
                everywhere.update(names)
    out = []
    for k, text in enumerate(lines):
        numbers = line_edits.get(k)
        if numbers:
            pattern = re.compile(r"(?<![\w.#'])(%s)(?![\w.'])"
                                 % "|".join(str(o) for o in sorted(numbers, reverse=True)))
            text = pattern.sub(lambda m: str(numbers[int(m.group(1))]), text)
        names = dict(everywhere, **at_line.get(k, {}))
        if names:
            text = re.sub(r"\bacts?\d+\b", lambda m: names.get(m.group(0), m.group(0)), text)
        out.append(text)
    return "\n".join(out)


def tracked_files(root):
    out = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True, check=True)
    return [root / p for p in out.stdout.split("\n") if p.endswith(TEXT_SUFFIXES)]


def print_fingerprints(root, names):
    reg = rule_registry.Registry(root)
    reg.scan()
    status = 0
    for name in names:
        proc, _, number = name.partition("#")
        fp = fingerprint_of(root, reg, proc, int(number)) if number.isdigit() else None
        if fp is None:
            print("%s: no single place of a rule with that identity" % name, file=sys.stderr)
            status = 1
        else:
            print("%s\t%s" % (name, fp))
    return status


def usage_error(message):
    """Names what is wrong with the command line and shows how to call the
    tool; nothing is read or written."""
    print("renumber_rules.py: %s\n%s" % (message, __doc__[__doc__.index("Usage:"):]),
          file=sys.stderr, end="")
    return 2


def main(argv):
    args = argv[1:]
    if "-h" in args or "--help" in args:
        print(__doc__)
        return 0
    if args[:1] == ["--map"]:
        if len(args) != 2:
            return usage_error("--map takes one file")
        sys.stdout.write(map_text(pathlib.Path(args[1]).read_text(encoding="utf-8"), read_table()))
        return 0
    if args[:1] == ["--fingerprint"]:
        if len(args) < 3 or not pathlib.Path(args[1]).is_dir():
            return usage_error("--fingerprint takes a source root and one identity or more")
        return print_fingerprints(pathlib.Path(args[1]).resolve(), args[2:])
    # This run writes files: every option must be one it knows.
    unknown = [a for a in args if a.startswith("-") and a != "--dry-run"]
    if unknown:
        return usage_error("unknown option %s" % unknown[0])
    dry = "--dry-run" in args
    args = [a for a in args if a != "--dry-run"]
    if len(args) != 1:
        return usage_error("one source root is needed")
    root = pathlib.Path(args[0]).resolve()
    if not root.is_dir():
        return usage_error("no folder %s" % args[0])
    rows = read_rows()
    reg = rule_registry.Registry(root)
    reg.scan()
    todo, problems, notes = rows_to_apply(root, reg, rows)
    edits, lines_of, place_problems = plan_source(root, reg, todo)
    for p in notes:
        print(p, file=sys.stderr)
    for p in problems + place_problems:
        print(p, file=sys.stderr)
    if problems or place_problems or reg.errors:
        return 1
    texts = {rel: rewrite_source(reg, todo, rel, lines_of[rel], line_edits)
             for rel, line_edits in edits.items()}
    # written identities follow a line without a fingerprint always (its
    # old number is never given again), a fingerprinted one only as it moves
    applied = {(r.proc, r.old) for r in todo}
    written = {(r.proc, r.old): r.new for r in rows if r.fingerprint is None or (r.proc, r.old) in applied}
    bare = read_files()
    changed = 0
    for path in tracked_files(root):
        rel = path.relative_to(root).as_posix()
        if path.resolve() == TABLE or rel == RETIRED:
            continue
        old_text = path.read_text(encoding="utf-8")
        text = map_text(texts.get(rel, old_text), written)
        if rel in bare:
            text = map_bare_numbers(text, bare[rel], written)
        if text != old_text:
            changed += 1
            if not dry:
                path.write_text(text, encoding="utf-8")
            else:
                print("would change %s" % rel)
    print("%d rules renumbered, %d files %s" % (len(todo), changed, "to change" if dry else "changed"),
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
