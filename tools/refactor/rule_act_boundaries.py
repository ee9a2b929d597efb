#!/usr/bin/env python3
"""Gives every rule written as a test of its own its act's boundary.

`Rule()` (and the tokeniser's join rules) give a RuleAct: while it is alive
as a named value, the rule's act is running, and the trace credits what
changes to that rule (state/rule.h). Tested as a temporary, as in
`if (Rule(...)) { act }`, it dies at the end of the test and the act has no
boundary. This rewrites the three forms in which a rule's test is the whole
test of an `if`, or all of it after a guard:

  if (Rule(s, kProc, 505, test)) { act }
    -> if (auto act505 = Rule(s, kProc, 505, test)) { act }
  if (ready && Rule(s, kProc, 7, test)) { act }
    -> if (auto act7 = ready ? Rule(s, kProc, 7, test) : RuleNotTried()) { act }
  if (!Rule(s, kProc, 12, test)) return false;   (the act is the rest of the block)
    -> const RuleAct act12 = Rule(s, kProc, 12, test);
       if (!act12) return false;

(the value is named `act` and the rule's number, or `rule_act` when the
number is no literal, so that acts nested in one function have names of their
own). A rule tested otherwise together with something else, or kept as a
flag, is left as it is: it has no act of its own to bound. Nothing changes in what any rule
does, nor in its identity; only the trace sees the boundary.

Run from the top of a checkout:
  tools/refactor/rule_act_boundaries.py [--dry-run | --check]
--check lists every rule of the three forms still without its boundary and
fails when there is one (the test suite runs it, so that a rule written in
the old form is caught). It can be run again: a rule already rewritten is
left as it is.
"""
import pathlib
import re
import sys

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver"]
# The calls that give a RuleAct: Rule itself and the tokeniser's join rules.
CALLS = r"(?:Rule|JoinRule|JoinOn|JoinOnAny|JoinOnLower|JoinOnLowerAny|JoinOnListed|JoinOnLowerListed|JoinOnPrefix)"
PLAIN = re.compile(r"\bif \((" + CALLS + r")\(")
# A rule tried only when what stands before it holds: `if (P && Rule(...))`.
GUARDED = re.compile(r"\bif \(((?:(?!\bif \()[^;{}])*?) && (" + CALLS + r")\(")
NEGATED = re.compile(r"^([ \t]*)if \(!(" + CALLS + r")\(", re.M)
# What a negated rule's `if` may do alone on its line: leave the block.
LEAVES = re.compile(r"[ \t]*(return\b[^;{}]*;|continue;|break;)[ \t]*(//[^\n]*)?\n")


def literal_end(text, k, end):
    """The index of the quote that ends the string or character literal
    (u"...", '...') opening at k, escapes included."""
    quote, k = text[k], k + 1
    while k < end and text[k] != quote:
        k += 2 if text[k] == "\\" else 1
    return k


def closing(text, open_at):
    """The index of the parenthesis that closes the one at open_at."""
    depth, k, n = 0, open_at, len(text)
    while k < n:
        c = text[k]
        if c in "\"'":
            k = literal_end(text, k, n)
        elif text.startswith("//", k):
            k = text.find("\n", k)
            if k < 0:
                return -1
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return k
        k += 1
    return -1


def third_argument(text, open_at, close_at):
    """The call's third argument (the rule's number), stripped."""
    depth, start, args, k = 0, open_at + 1, [], open_at + 1
    while k < close_at and len(args) < 3:
        c = text[k]
        if c in "\"'":
            k = literal_end(text, k, close_at)
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:k])
            start = k + 1
        k += 1
    if len(args) < 3:
        args.append(text[start:k])
    return args[2].strip() if len(args) >= 3 else ""


def act_name(number):
    return "act" + number if re.fullmatch(r"\d+", number) else "rule_act"


def in_comment(text, at):
    """Whether `at` stands in a line comment (prose that shows a rule)."""
    return "//" in text[text.rfind("\n", 0, at) + 1:at]


def whole_test_call(text, m):
    """For a match ending at the call's opening parenthesis: the index of its
    closing one and the act's name, or None when the call is not the end of
    the `if`'s test."""
    open_at = m.end() - 1
    close_at = closing(text, open_at)
    if close_at < 0 or text[close_at + 1:close_at + 2] != ")":
        return None
    return open_at, close_at, act_name(third_argument(text, open_at, close_at))


def substitute(text, pattern, replace):
    """Each match of pattern that replace(text, m) takes, as (end, new): new
    stands in the place of text[m.start():end]. None leaves the match."""
    out, at, count = [], 0, 0
    for m in pattern.finditer(text):
        done = replace(text, m)
        if done is None:
            continue
        end, new = done
        out.append(text[at:m.start()])
        out.append(new)
        at, count = end, count + 1
    out.append(text[at:])
    return "".join(out), count


def plain(text, m):
    # Only a rule that is the whole test: its call closes the `if`'s test.
    found = None if in_comment(text, m.start()) else whole_test_call(text, m)
    if found is None:
        return None
    return m.end(), "if (auto %s = %s(" % (found[2], m.group(1))


def guarded(text, m):
    guard, call = m.group(1), m.group(2)
    # The guard alone before the rule: no `||` or `?` that would bind it
    # otherwise, its parentheses balanced, the rule's call the test's end.
    if in_comment(text, m.start()) or "||" in guard or "?" in guard or \
            guard.count("(") != guard.count(")"):
        return None
    found = whole_test_call(text, m)
    if found is None:
        return None
    open_at, close_at, name = found
    return close_at + 2, "if (auto %s = %s ? %s%s : RuleNotTried())" % (
        name, guard if re.fullmatch(r"!?[\w.]+", guard) else "(%s)" % guard, call,
        text[open_at:close_at + 1])


def negated(text, m):
    indent, call = m.group(1), m.group(2)
    # The `if` stands alone: after a block's opening, a statement or a comment.
    before = text[:m.start()].rstrip()
    if before and before[-1] not in "{};" and not re.search(r"//[^\n]*$", before):
        return None
    found = whole_test_call(text, m)
    if found is None:
        return None
    open_at, close_at, name = found
    leave = LEAVES.match(text, close_at + 2)
    if leave is None or re.match(r"\s*else\b", text[leave.end():]):
        return None
    return close_at + 2, "%sconst RuleAct %s = %s%s;\n%sif (!%s)" % (
        indent, name, call, text[open_at:close_at + 1], indent, name)


def rewrite(text):
    """The text with the three forms rewritten, and the number of rules rewritten."""
    total = 0
    for pattern, replace in ((PLAIN, plain), (GUARDED, guarded), (NEGATED, negated)):
        text, count = substitute(text, pattern, replace)
        total += count
    return text, total


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".inc") and path.is_file():
                yield path.relative_to(root).as_posix(), path


def main(argv):
    dry = "--dry-run" in argv or "--check" in argv
    root = pathlib.Path(next((a for a in argv if not a.startswith("--")), "."))
    changed = total = 0
    for rel, path in sources(root):
        old = path.read_text(encoding="utf-8")
        new, count = rewrite(old)
        if new == old:
            continue
        changed += 1
        total += count
        print(("%s: %d rules without their act's boundary" if dry else "changed %s (%d rules)")
              % (rel, count))
        if not dry:
            path.write_text(new, encoding="utf-8")
    print("%d rules in %d files" % (total, changed))
    return 1 if "--check" in argv and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
