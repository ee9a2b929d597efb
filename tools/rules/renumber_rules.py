#!/usr/bin/env python3
"""Gives rules new numbers from a committed table, in the code and wherever an
identity is written.

renumbering.tsv, beside this file, holds one line per rule: the procedure, its
old number and its new number (tab-separated; "#" opens a comment line). For
each line whose old identity the engine still registers, this tool

- rewrites the number at the place the registry reads it from (the third
  argument of the Rule call, or the `rule` field of a table row), and the
  name of the rule's act variable there (act425 -> act40201);
- rewrites every written identity `Procedure#OLD` (rule-effect cases, trace
  and golden tests, docs) in the files git tracks;
- rewrites the bare numbers of a procedure's rules in the test files the
  table names for it (a line "@FILE<tab>PROCEDURE": the file's case tables
  give a rule by its number alone, and a negative one as a rule that must
  not fire).

A line whose old identity is no longer registered was applied before and is
skipped, so the tool can be run again after merging other work. It stops,
changing nothing, when a new identity is already given elsewhere, or when it
cannot find the number at a rule's place.

Usage: renumber_rules.py [--dry-run] SOURCE_ROOT
       renumber_rules.py --map FILE   (prints FILE with every old identity of
                                       the table written as its new one: to
                                       compare rule counts taken before)
"""
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import rule_registry  # noqa: E402

TABLE = HERE / "renumbering.tsv"
# Text files whose written identities follow the code (the sources are
# rewritten at the rules' places only).
TEXT_SUFFIXES = (".tsv", ".md", ".txt", ".cpp", ".h", ".py", ".golden")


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


def read_table(path=None):
    path = TABLE if path is None else path
    mapping = {}
    for lineno, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith(("#", "@")):
            continue
        fields = line.split("\t")
        if len(fields) < 3:
            raise ValueError("%s:%d: procedure, old number, new number" % (path.name, lineno))
        key = (fields[0], int(fields[1]))
        if key in mapping:
            raise ValueError("%s:%d: %s#%s is renumbered twice" % (path.name, lineno, *fields[:2]))
        mapping[key] = int(fields[2])
    news = {}
    for (proc, old), new in mapping.items():
        if (proc, new) in news:
            raise ValueError("%s#%d is the new number of two rules" % (proc, new))
        # a new number that is another line's old one would be moved again
        # when the table is applied a second time
        if (proc, new) in mapping:
            raise ValueError("%s#%d is both a new and an old number" % (proc, new))
        news[(proc, new)] = old
    return mapping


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


def plan_source(root, reg, mapping):
    """{file: {line index: new line text}} for the rules still to renumber,
    and the list of problems."""
    edits, problems, todo = {}, [], []
    for (proc, old), new in sorted(mapping.items()):
        if (proc, old) not in reg.identities:
            continue
        todo.append((proc, old, new))
        if (proc, new) in reg.identities and (proc, new) not in mapping:
            problems.append("%s#%d: the new number is given already at %s" % (proc, new,
                                                                          reg.identities[(proc, new)]))
    lines_of = {}
    for proc, old, new in todo:
        for rel, line in number_token(reg, proc, old):
            if rel not in lines_of:
                lines_of[rel] = (root / rel).read_text(encoding="utf-8").split("\n")
            lines = edits.setdefault(rel, {})
            at = line - 1
            # the number is the Rule call's third argument: on its line or,
            # for a call written over several lines, within the next two
            for k in range(at, min(at + 3, len(lines_of[rel]))):
                text = lines.get(k, lines_of[rel][k])
                found = standalone(old).findall(text)
                if len(found) == 1:
                    text = standalone(old).sub(str(new), text)
                    text = re.sub(r"\bact%d\b" % old, "act%d" % new, text)
                    lines[k] = text
                    break
                if len(found) > 1:
                    problems.append("%s:%d: %d appears %d times; renumber %s#%d by hand"
                                    % (rel, k + 1, old, len(found), proc, old))
                    break
            else:
                problems.append("%s:%d: no number %d for %s#%d" % (rel, line, old, proc, old))
    return edits, lines_of, problems, todo


def tracked_files(root):
    out = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True, check=True)
    return [root / p for p in out.stdout.split("\n") if p.endswith(TEXT_SUFFIXES)]


def main(argv):
    if len(argv) == 3 and argv[1] == "--map":
        sys.stdout.write(map_text(pathlib.Path(argv[2]).read_text(encoding="utf-8"), read_table()))
        return 0
    dry = "--dry-run" in argv
    args = [a for a in argv[1:] if a != "--dry-run"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(args[0]).resolve()
    mapping = read_table()
    reg = rule_registry.Registry(root)
    reg.scan()
    edits, lines_of, problems, todo = plan_source(root, reg, mapping)
    for p in problems:
        print(p, file=sys.stderr)
    if problems or reg.errors:
        return 1
    # the act names the new numbers leave behind: an act used beyond the
    # Rule call's line (act431.Cancel()) follows it
    for rel, lines in edits.items():
        whole = lines_of[rel]
        for k, text in lines.items():
            whole[k] = text
        moved = {(proc, old) for proc, old, _ in todo}
        kept = {num for ident, where in reg.places.items() if ident not in moved
                for place in where.values() if place.rpartition(":")[0] == rel for num in [ident[1]]}
        renamed = {}
        for proc, old, new in todo:
            if old not in kept and any(r == rel for r, _ in number_token(reg, proc, old)):
                renamed["act%d" % old] = "act%d" % new
        text = "\n".join(whole)
        if renamed:
            text = re.sub(r"\bact\d+\b", lambda m: renamed.get(m.group(0), m.group(0)), text)
        lines_of[rel] = text
    bare = read_files()
    changed = 0
    for path in tracked_files(root):
        rel = path.relative_to(root).as_posix()
        if path.resolve() == TABLE:
            continue
        old_text = path.read_text(encoding="utf-8") if rel not in lines_of else None
        if old_text is None:
            old_text = (root / rel).read_text(encoding="utf-8")
            text = map_text(lines_of[rel], mapping)
        else:
            text = map_text(old_text, mapping)
        if rel in bare:
            text = map_bare_numbers(text, bare[rel], mapping)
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
