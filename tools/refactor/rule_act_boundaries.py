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
own). `while (Rule(...))` becomes `while (auto actN = Rule(...))`: each
round's act is the loop's body. Rules tested together with something else, or
kept as a flag, get a RuleScope (see "Rules tested together" below). Nothing
changes in what any rule does, nor in its identity; only the trace sees the
boundary.

Run from the top of a checkout:
  tools/refactor/rule_act_boundaries.py [--dry-run | --check] [--inventory]
--check lists every rule still to rewrite, and every rule left in a shape
that has no boundary, and fails when there is one (the test suite runs it,
so that a rule written in the old forms is caught). --inventory counts the
rules per shape. It can be run again: a rule already rewritten is left as it
is. The shapes that need nothing more:
  bounded            its RuleAct named for its act, or in a RuleScope;
  bounded by the caller
                     `return Rule(...)` into a bool: the function is a test
                     whose act is its caller's, and every call of it is
                     checked as a rule;
  no act             a rule tested inside another rule's test (or a table
                     row's), or in the guard that keeps a rule from being
                     tried: it decides only that test, and the trace credits
                     it with what changed until the next rule fired.
"""
import pathlib
import re
import sys

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver"]
# The calls that give a RuleAct: Rule itself and the tokeniser's join rules.
CALLS = r"(?:Rule|JoinRule|JoinOn|JoinOnAny|JoinOnLower|JoinOnLowerAny|JoinOnListed|JoinOnLowerListed|JoinOnPrefix)"
PLAIN = re.compile(r"\b(if|while) \((" + CALLS + r")\(")
# A rule tried only when what stands before it holds: `if (P && Rule(...))`.
GUARDED = re.compile(r"\bif \(((?:(?!\bif \()[^;{}])*?) && (" + CALLS + r")\(")
NEGATED = re.compile(r"^([ \t]*)if \(!(" + CALLS + r")\(", re.M)
# What a negated rule's `if` may do alone on its line: leave the block.
LEAVES = re.compile(r"[ \t]*(return\b[^;{}]*;|continue;|break;)[ \t]*(//[^\n]*)?\n")
# The same, or that alone in braces.
LEAVES_BLOCK = re.compile(r"\s*(?:\{\s*(?:return\b[^;{}]*;|continue;|break;)\s*\}|"
                          r"(?:return\b[^;{}]*;|continue;|break;))[ \t]*(//[^\n]*)?\n")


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
    return m.end(), "%s (auto %s = %s(" % (m.group(1), found[2], m.group(2))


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


def rewrite(text, helpers=None):
    """The text with the three forms rewritten and the rules tested together
    given their scope, and the number of rules rewritten."""
    total = 0
    for pattern, replace in ((PLAIN, plain), (GUARDED, guarded), (NEGATED, negated)):
        text, count = substitute(text, pattern, replace)
        total += count
    if helpers is not None:
        text, count = scope_tests(text, helpers)
        total += count
    return text, total


# ----- Rules tested together: their scope ------------------------------------
#
# What is left after the three forms: rules tested together with something
# else, in one `if`'s test, a flag or a returned test. They get a RuleScope
# (state/rule.h):
#
#   if (Rule(s, kProc, 213, a) || Rule(s, kProc, 214, b)) { act }
#     -> if (const RuleScope acts213(s); acts213.When(Rule(...) || Rule(...))) { act }
#   if (!Rule(s, kProc, 12, test) || !ready) return false;   (the act is the rest)
#   const bool x = Rule(s, kProc, 9, test) && ready;   (a flag: the act is what follows)
#   return Rule(s, kProc, 4, test) && TryCandidates(s, row);   (the act is in the test)
#     -> const RuleScope acts12(s);  before the statement
#
# A function that gives `return Rule(...)` (or `return ready && Rule(...)`)
# into a bool is a test whose act is its caller's: it is left as it is, and
# a call of it counts as a rule wherever it is tested, so that its caller
# gets the scope. A function that gives the RuleAct itself passes the act on.

HELPER_RETURN = re.compile(r"^[ \t]*return ", re.M)
# A function's head at the start of a line: its type, its name, its parameters.
FUNCTION_HEAD = re.compile(
    r"^(?:template <[^\n]*>\n)?(?:(?:static|inline|constexpr|\[\[[\w:]+\]\]) )*"
    r"([\w:<>]+(?: [\w:<>]+)*[ &*]+)(\w+)\(([^)]*)", re.M)
LAMBDA_OPEN = re.compile(r"\][^\[\]{};]*$")


def code_only(text):
    """The text with comments and literals blanked, positions kept."""
    out, k, n = list(text), 0, len(text)
    while k < n:
        c = text[k]
        if c in "\"'":
            end = literal_end(text, k, n)
            for j in range(k + 1, min(end, n)):
                if out[j] != "\n":
                    out[j] = " "
            k = end + 1
        elif text.startswith("//", k):
            end = text.find("\n", k)
            end = n if end < 0 else end
            for j in range(k, end):
                out[j] = " "
            k = end
        else:
            k += 1
    return "".join(out)


def enclosing_block(code, at):
    """The index of the `{` of the innermost block around `at`, or -1."""
    depth, k = 0, at - 1
    while k >= 0:
        c = code[k]
        if c == "}":
            depth += 1
        elif c == "{":
            if depth == 0:
                return k
            depth -= 1
        k -= 1
    return -1


def in_lambda(code, at):
    """Whether the innermost block around `at` is a lambda's body."""
    k = enclosing_block(code, at)
    while k >= 0:
        head = code[code.rfind("\n", 0, code.rfind("\n", 0, k)) + 1:k]
        if LAMBDA_OPEN.search(head.replace("\n", " ")):
            return True
        if re.search(r"\)\s*(const\s*)?(noexcept\s*)?$", head) and \
                re.search(r"^[\w:<>]", code[code.rfind("\n", 0, k) + 1:k]):
            return False  # a function's body at the start of a line
        k = enclosing_block(code, k)
    return False


def function_of(code, at):
    """The head of the function whose body holds `at`: (type, name, params)."""
    best = None
    for m in FUNCTION_HEAD.finditer(code, 0, at):
        best = m
    if best is None:
        return None
    return best.group(1).strip(), best.group(2), best.group(3)


def first_at_depth_zero(code, k, end, mark):
    """The index of the first `mark` from k on outside brackets, or -1."""
    depth = 0
    while k < end:
        c = code[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == mark and depth == 0:
            return k
        k += 1
    return -1


def statement_end(code, k):
    """The index of the `;` that ends the statement from k (depth 0)."""
    return first_at_depth_zero(code, k, len(code), ";")


def call_pattern(helpers):
    names = "|".join(sorted(helpers))
    body = CALLS[3:-1] + ("|" + names if names else "")
    return re.compile(r"(?<![\w.:>])(" + body + r")\(")


def collect_helpers(texts):
    """The functions that give a rule's test into a bool (see above), with
    what their first parameter is: {name: "state" | "tokeniser"}."""
    helpers = {}
    while True:
        pattern = call_pattern(helpers)
        found = False
        for text in texts:
            code = code_only(text)
            for m in HELPER_RETURN.finditer(code):
                end = statement_end(code, m.end())
                expr = code[m.end():end]
                if end < 0 or not pattern.search(expr) or act_in_expression(expr, pattern):
                    continue
                if in_lambda(code, m.start()):
                    continue
                head = function_of(code, m.start())
                if head is None or head[1] in helpers or "RuleAct" in head[0] or \
                        head[0].split()[-1].rstrip("&*") != "bool":
                    continue
                first = head[2].split(",")[0]
                kind = "tokeniser" if "Tokeniser&" in first else \
                    "state" if re.search(r"\bState&", first) else None
                if kind is None:
                    continue
                helpers[head[1]] = kind
                found = True
        if not found:
            return helpers


def state_of(text, m, helpers):
    """The state a call's rule is tested on: its first argument."""
    open_at = m.end() - 1
    close_at = closing(text, open_at)
    k = first_at_depth_zero(text, open_at + 1, close_at, ",")
    first = text[open_at + 1:k if k >= 0 else close_at].strip()
    name = m.group(1)
    tokeniser = name.startswith("Join") or helpers.get(name) == "tokeniser"
    return first + ".s" if tokeniser else first


def scope_name(text, m, taken):
    number = third_argument(text, m.end() - 1, closing(text, m.end() - 1))
    base = "acts" + number if re.fullmatch(r"\d+", number) else "rule_acts"
    name, k = base, 2
    while name in taken or re.search(r"\b" + name + r"\b", text):
        name, k = "%s_%d" % (base, k), k + 1
    taken.add(name)
    return name


STATEMENT_IF = re.compile(r"(?<![\w])if \(")
FLAG = re.compile(r"^([ \t]*)(?:const )?bool \w+ =\s", re.M)
# A rule fired as a statement of its own: its act is what follows.
BARE = re.compile(r"^([ \t]*)(?=(?:" + CALLS[3:-1] + r")\()", re.M)
RETURN_AT = re.compile(r"^([ \t]*)return ", re.M)


def stands_alone(code, at):
    """Whether a statement starts at `at`: after a block's opening, a
    statement or a comment, and not inside parentheses (a `for`'s head)."""
    before = code[:at].rstrip()
    if before and before[-1] not in "{};":
        return False
    block = enclosing_block(code, at)
    segment = code[block + 1:at]
    return segment.count("(") == segment.count(")")


SCOPE_BEFORE = re.compile(r"const RuleScope \w+\([^;()]*\);$")


def scoped_before(code, at):
    """Whether a statement scope stands before `at` in the same block."""
    if SCOPE_BEFORE.search(code[:above_comment(code, code.rfind("\n", 0, at) + 1)].rstrip()):
        return True
    # In this block or one around it, up to the function's or lambda's body.
    block = enclosing_block(code, at)
    while block >= 0:
        # (a row interpreter keeps one in an optional, opened at each rule's row)
        for m in re.finditer(r"const RuleScope \w+\(|std::optional<RuleScope> \w+;",
                             code[block + 1:at]):
            if enclosing_block(code, block + 1 + m.start()) == block:
                return True
        head = code[code.rfind("\n", 0, block) + 1:block]
        if LAMBDA_OPEN.search(head) or re.match(r"[\w:<>]", head):
            return False
        block = enclosing_block(code, block)
    return False


def act_in_expression(expr, call_pattern):
    """Whether a rule call in expr is followed by more of the expression that
    runs only when it fired (`Rule(...) && Act(s)`, `(Rule(...), Act(s))`):
    the rule's act is in the expression."""
    for m in call_pattern.finditer(expr):
        close_at = closing(expr, m.end() - 1)
        if close_at < 0 or re.match(r"\s*(&&|,)", expr[close_at + 1:]):
            return True
    return False


def above_comment(text, line_start):
    """The start of the comment lines right above the line at line_start (a
    rule's comment stays right before its rule), or line_start."""
    while line_start > 0:
        prev = text.rfind("\n", 0, line_start - 1) + 1
        if not text[prev:line_start].lstrip().startswith("//"):
            break
        line_start = prev
    return line_start


def scope_tests(text, helpers):
    """Gives the rules tested together their RuleScope (see above)."""
    pattern = call_pattern(helpers)
    edits, taken = [], set()
    code = code_only(text)
    # Tests of an `if`.
    for m in STATEMENT_IF.finditer(code):
        open_at = m.end() - 1
        close_at = closing(code, open_at)
        if close_at < 0:
            continue
        test = code[open_at + 1:close_at]
        if test.startswith(("auto ", "const RuleScope", "const RuleAct")) or \
                statement_end(test, 0) >= 0:
            continue
        first = pattern.search(test)
        if first is None:
            continue
        call = pattern.search(text, open_at + 1 + first.start())
        state = state_of(text, call, helpers)
        name = scope_name(text, call, taken)
        leave = LEAVES_BLOCK.match(code, close_at + 1)
        negated = test.lstrip().startswith("!") and pattern.match(test.lstrip()[1:])
        alone = stands_alone(code, m.start())
        if negated and alone and scoped_before(code, m.start()):
            continue
        if negated and leave and not re.match(r"\s*else\b", code[leave.end():]) and alone:
            line = code.rfind("\n", 0, m.start()) + 1
            at = above_comment(text, line)
            edits.append((at, at, "%sconst RuleScope %s(%s);\n" % (text[line:m.start()], name, state)))
        else:
            edits.append((open_at + 1, open_at + 1, "const RuleScope %s(%s); %s.When(" % (
                name, state, name)))
            edits.append((close_at, close_at, ")"))
    # Flags and tests returned with an act of their own.
    for regex, returned in ((FLAG, False), (BARE, False), (RETURN_AT, True)):
        for m in regex.finditer(code):
            end = statement_end(code, m.end())
            expr = code[m.end():end]
            first = pattern.search(expr)
            if end < 0 or first is None or not stands_alone(code, m.start()) or \
                    scoped_before(code, m.start()):
                continue
            if regex is BARE and first.start() != 0:
                continue
            if returned and (in_lambda(code, m.start()) or (
                    not act_in_expression(expr, pattern) and gives_test(code, m.start(), helpers))):
                continue  # a test whose act is the caller's
            call = pattern.search(text, m.end() + first.start())
            state = state_of(text, call, helpers)
            name = scope_name(text, call, taken)
            at = above_comment(text, m.start())
            edits.append((at, at, "%sconst RuleScope %s(%s);\n" % (m.group(1), name, state)))
    for start, end, new in sorted(edits, reverse=True):
        text = text[:start] + new + text[end:]
    return text, len([e for e in edits if e[2] != ")"])


def statement_start(code, at):
    """The index where the statement holding `at` starts (after the `;`,
    `{` or `}` before it at its own depth)."""
    depth, k = 0, at - 1
    while k >= 0:
        c = code[k]
        if c in ")]}":
            if c == "}" and depth == 0:
                break
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c == "{":
                    break
            else:
                depth -= 1
        elif c == ";" and depth == 0:
            break
        k -= 1
    return k + 1


def gives_test(code, at, helpers):
    """Whether the function around `at` gives its caller a rule's test (a
    helper whose act is its caller's) or the RuleAct itself."""
    function = function_of(code, at)
    return function is not None and ("RuleAct" in function[0] or function[1] in helpers)


def shapes(text, helpers):
    """Each rule call of the text with its shape: (line, call, shape). A shape
    starting with "bounded" or "no act" needs nothing more; any other has no
    boundary yet."""
    pattern = call_pattern(helpers)
    code = code_only(text)
    out = []
    for m in pattern.finditer(code):
        before = code[:m.start()].rstrip()
        if re.search(r"(RuleAct|bool|auto|template <[^>]*>)\s*$", before):
            continue  # the definition of a call that gives a rule's test
        start = statement_start(code, m.start())
        while code[start].isspace():
            start += 1
        head = code[start:m.start()]
        line = text.count("\n", 0, m.start()) + 1
        flat = " ".join(head.split()) + " "
        close_at = closing(code, m.end() - 1)
        after = code[close_at + 1:close_at + 40].lstrip()
        if re.search(r"(?:auto|RuleAct) \w+ = \(*!?\(*$", flat.rstrip()) and m.group(1) in helpers:
            shape = "no act: a guard that keeps the rule after it from being tried"
        elif re.search(r"(?:auto|RuleAct) \w+ = (?:[^;]*[?:] )?$", flat) and \
                not after.startswith(("&&", "||")):
            shape = "bounded"
        elif re.search(r"const RuleScope (\w+)\([^;()]*\); \1\.When\(", flat) or \
                re.search(r"const RuleScope (\w+)\([^;()]*\); \1\.When\(", flat) or \
                scoped_before(code, start):
            shape = "bounded"
        elif re.search(r"auto \w+ = ", flat):
            shape = "a bool named as an act"
        elif head.startswith("return"):
            if in_lambda(code, m.start()):
                shape = "no act: a test inside a test (a rule's or a row's)"
            elif gives_test(code, m.start(), helpers):
                shape = "bounded by the caller: a test given to its caller"
            else:
                shape = "return"
        elif head.startswith(("if (", "} else if (", "else if (")):
            shape = "if test"
        else:
            shape = head.split("(")[0].split("=")[0].strip() or "statement"
            shape = "flag" if re.match(r"(const )?bool \w+$", shape) and "=" in head else \
                "flag assigned (its scope is where it is used)" if re.match(r"\w+$", shape) and \
                "=" in head else "statement: " + shape[:30]
        out.append((line, m.group(1), shape))
    return out


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".inc") and path.is_file():
                yield path.relative_to(root).as_posix(), path


def main(argv):
    dry = "--dry-run" in argv or "--check" in argv
    root = pathlib.Path(next((a for a in argv if not a.startswith("--")), "."))
    changed = total = 0
    helpers = collect_helpers([path.read_text(encoding="utf-8") for _, path in sources(root)])
    for rel, path in sources(root):
        old = path.read_text(encoding="utf-8")
        new, count = rewrite(old, helpers)
        if new == old:
            continue
        changed += 1
        total += count
        print(("%s: %d rules without their act's boundary" if dry else "changed %s (%d rules)")
              % (rel, count))
        if not dry:
            path.write_text(new, encoding="utf-8")
    print("%d rules in %d files" % (total, changed))
    left = 0
    tally = {}
    for rel, path in sources(root):
        text = path.read_text(encoding="utf-8")
        if not dry:
            pass
        for line, call, shape in shapes(rewrite(text, helpers)[0] if dry else text, helpers):
            tally[shape] = tally.get(shape, 0) + 1
            if not shape.startswith(("bounded", "no act")):
                left += 1
                print("%s:%d: %s in a shape without its act's boundary (%s)" % (rel, line, call, shape))
    if "--inventory" in argv:
        for shape, count in sorted(tally.items(), key=lambda kv: -kv[1]):
            print("%6d %s" % (count, shape))
    print("%d rules left without their act's boundary" % left)
    return 1 if "--check" in argv and (changed or left) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
