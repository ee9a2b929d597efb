#!/usr/bin/env python3
"""Lists what the rule folders write out more than once.

Reads every rule written `if (auto actN = Rule(s, PROC, NUMBER, [&] { TEST })) { ACT }`
in fi_en/, en_fi/, english/, finnish/, wordforms/, driver/ and text/, and
normalises its test and its act (comments dropped, white space folded). Then
lists

  (a) test+act groups: rules whose test and act are the same in more than
      one file (`--near` also takes them as the same when only their string
      and number literals differ, or the terms of their test's `&&` stand in
      another order), and
  (b) acts: the act bodies (whole statement sequences) written three or more
      times, most frequent first.

Run from the top of a checkout:
  tools/refactor/rule_repeats.py [--groups] [--acts] [--near] [--min N] [--statements S] [--show K]
With neither --groups nor --acts it prints both. `--min N` lists the acts
written N or more times (3); `--statements S` the acts of S or more
statements (3; a group of (a) is substantive with three or more). `--show K`
lists at most K places per entry (4).
It reads files only and always exits 0.
"""
import pathlib
import re
import sys
from collections import defaultdict

FOLDERS = ("fi_en", "en_fi", "english", "finnish", "wordforms", "driver", "text")
RULE = re.compile(r'if \(auto (act\d*) = Rule\(\s*s,\s*([A-Za-z0-9_:]+|"[^"]*"),\s*(\d+),')


def skip_literal(text, i):
    """The index just after the string or character literal opening at i."""
    if text.startswith('u"', i) or text.startswith("u'", i):
        i += 1
    quote = text[i]
    i += 1
    while i < len(text) and text[i] != quote:
        i += 2 if text[i] == "\\" else 1
    return i + 1


def matching(text, i, open_c, close_c):
    """The index of the bracket that closes the one at i (comments and literals skipped)."""
    depth = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                return -1
            continue
        if text.startswith("/*", i):
            i = text.find("*/", i) + 2
            continue
        if c == '"' or c == "'" or (c == "u" and i + 1 < n and text[i + 1] in "\"'"
                                     and not (text[i - 1].isalnum() or text[i - 1] == "_")):
            i = skip_literal(text, i)
            continue
        if c == open_c:
            depth += 1
        elif c == close_c:
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return -1


CLOSING = {"(": ")", "[": "]", "{": "}"}


def statement_end(text, i):
    """The index of the semicolon ending the statement that starts at i (-1 for a compound one)."""
    if re.match(r"(if|for|while|switch|do)\b", text[i:i + 6]):
        return -1
    while 0 <= i < len(text):
        if text[i] in "\"'":
            i = skip_literal(text, i)
        elif text[i] in CLOSING:
            i = matching(text, i, text[i], CLOSING[text[i]]) + 1
        elif text[i] == ";":
            return i
        else:
            i += 1
    return -1


def normalise(code):
    """Code with comments dropped and white space folded to single blanks."""
    out, i, n = [], 0, len(code)
    while i < n:
        if code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
            continue
        if code.startswith("/*", i):
            i = code.find("*/", i) + 2
            continue
        c = code[i]
        if c == '"' or c == "'" or (c == "u" and i + 1 < n and code[i + 1] in "\"'"
                                     and not (i and (code[i - 1].isalnum() or code[i - 1] == "_"))):
            j = skip_literal(code, i)
            out.append(code[i:j])
            i = j
            continue
        out.append(c)
        i += 1
    text = re.sub(r"\s+", " ", "".join(out)).strip()
    # Blanks next to punctuation say nothing.
    return re.sub(r" ?([(){};,\[\]]) ?", r"\1", text)


LITERAL = re.compile(r'u?"(?:[^"\\]|\\.)*"|\b\d+\b')


def shape(code):
    """Code with its string and number literals blanked: near copies share a shape."""
    return LITERAL.sub("#", code)


def conjuncts(test):
    """A test's `return a && b && c;` as the sorted list of its top-level terms,
    so that tests asking the same in another order compare equal."""
    body = test[len("return "):-1] if test.startswith("return ") and test.endswith(";") else test
    terms, depth, start, i = [], 0, 0, 0
    while i < len(body):
        c = body[i]
        if c == '"':
            i = skip_literal(body, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and body.startswith("&&", i):
            terms.append(body[start:i].strip())
            start = i + 2
        i += 1
    terms.append(body[start:].strip())
    return " && ".join(sorted(terms))


def act_of(text, m):
    """(lambda open, lambda close, act start, act end, braced) of the rule block
    whose `if (auto actN = Rule(` the match m found, or None. A braced act is
    text[start + 1:end]; one without braces (a single statement) text[start:end + 1]."""
    call_open = text.rfind("Rule(", m.start(), m.end()) + 4
    call_close = matching(text, call_open, "(", ")")
    if call_close < 0:
        return None
    lam = text.find("{", m.end() - 1, call_close)
    if lam < 0:
        return None
    lam_close = matching(text, lam, "{", "}")
    after = call_close + 1
    while text[after].isspace():
        after += 1
    if text[after] != ")":
        return None
    after += 1
    while text[after].isspace():
        after += 1
    if text[after] == "{":
        end = matching(text, after, "{", "}")
        braced = True
    else:
        end = statement_end(text, after)
        braced = False
    if end < 0:
        return None
    return lam, lam_close, after, end, braced


def rules_of(path, text):
    """(place, procedure, number, test, act) of every rule block in a file's text."""
    for m in RULE.finditer(text):
        found = act_of(text, m)
        if found is None:
            continue
        lam, lam_close, start, end, braced = found
        test = normalise(text[lam + 1:lam_close])
        act = normalise(text[start + 1:end] if braced else text[start:end + 1])
        line = text.count("\n", 0, m.start()) + 1
        yield ("%s:%d" % (path, line), m.group(2), int(m.group(3)), test, act)


def all_rules(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".inc") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8")
            if "Rule(s, " not in text:
                continue
            yield from rules_of(path.relative_to(root).as_posix(), text)


def substantive(act, statements=3):
    """An act of `statements` or more statements (not only `return true;`, one append, ...)."""
    return act.count(";") >= statements


def main(argv):
    near = "--near" in argv
    want_groups = "--groups" in argv or "--acts" not in argv
    want_acts = "--acts" in argv or "--groups" not in argv
    minimum = int(argv[argv.index("--min") + 1]) if "--min" in argv else 3
    show = int(argv[argv.index("--show") + 1]) if "--show" in argv else 4
    statements = int(argv[argv.index("--statements") + 1]) if "--statements" in argv else 3
    rules = list(all_rules(pathlib.Path.cwd()))
    print("rules read: %d" % len(rules))

    if want_groups:
        groups = defaultdict(list)
        for place, proc, number, test, act in rules:
            key = (conjuncts(shape(test)), shape(act)) if near else (test, act)
            groups[key].append((place, proc, number))
        repeated = []
        for key, places in groups.items():
            files = {p.split(":")[0] for p, _, _ in places}
            if len(files) > 1:
                repeated.append((key, places))
        repeated.sort(key=lambda kp: (-substantive(kp[0][1]), -len(kp[1]), kp[1][0][0]))
        subst = [kp for kp in repeated if substantive(kp[0][1])]
        print("\n(a) %s test+act groups in more than one file: %d (%d substantive, %d rules)"
              % ("near-identical" if near else "identical", len(repeated), len(subst),
                 sum(len(p) for _, p in subst)))
        for (test, act), places in subst:
            print("  %d x  test: %s" % (len(places), test[:110]))
            print("        act: %s" % act[:110])
            for place, proc, number in places[:show]:
                print("        %s %s#%d" % (place, proc, number))

    if want_acts:
        acts = defaultdict(list)
        for place, proc, number, _, act in rules:
            acts[act].append(place)
        frequent = sorted(((a, p) for a, p in acts.items()
                           if len(p) >= minimum and substantive(a, statements)),
                          key=lambda ap: (-len(ap[1]), ap[0]))
        print("\n(b) acts of %d or more statements written %d or more times: %d (%d uses)"
              % (statements, minimum, len(frequent), sum(len(p) for _, p in frequent)))
        for act, places in frequent:
            print("  %3d x  %s" % (len(places), act[:150]))
            for place in places[:show]:
                print("         %s" % place)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
