#!/usr/bin/env python3
"""Builds the registry of every rule identity in the engine.

Every rule is written Rule(s, procedure, number, test). This tool reads the
engine sources, finds each call of Rule and works out which (procedure,
number) identities it can have:

- the procedure a string literal or a string constant of the file (or of a
  header it includes);
- the number an integer literal, a constant, an arithmetic expression of
  them, or both arms of a conditional `c ? 18 : 19`;
- either of them a loop variable: `for (int i = 0; i < 6; ++i)`,
  `for (int a : {8, 6, 4, 2})`, `for (const auto& [n, e] : {std::pair{1, u"x"}})`,
  or a field of the elements of a table `for (const Fix& f : kFixes) ... f.rule`
  (the table a braced array of a struct type of the file or a header it
  includes), also inside a template helper the table is passed to
  (`RunRuleRows(s, kProc, kFixes, test, act)`: every row of every table passed);
- either of them a parameter of the function or lambda around the call
  (`FixedForm(s, procedure, number, ...)`, `auto rule = [&](int number, ...)`):
  then every call of that helper gives the identities, resolved the same way
  at the call.

A call it cannot resolve is an error, reported with file and line, and the
build stops: the registry must know every rule that can fire.

Every identity names one rule: an identity given at two places (two calls,
two table rows, two calls of a helper with the same number) makes the trace
and the rule counts unable to tell the rules apart.

The numbers follow the conventions of tools/rules/README.md, as far as a
number can show them:

- a number below 10000 is a rule of the written rule lists (its list's
  number less 100, times 100, plus the rule's number): tools/rules/rule_lists.tsv
  gives each procedure's lists and the last rule of each, and the number is
  a rule of one of them (or one the table still holds beyond it); a
  procedure the table does not name is one the lists lack, and every one of
  its rules is numbered from 90001 up;
- a number from 90001 to 90999 whose hundred (M // 100) is no rule of the
  procedure, or, where those are used up, a number from 100001 up whose
  hundred is a multiple of 100 (1000, 1100, ...: no list has a rule 0), is
  a rule the lists lack or a departure from one: it carries a comment at the
  rule (on its line or just above it) that quotes its evidence in double
  quotes;
- a number from 90001 to 90999 whose hundred is a rule of the procedure is
  a place of that rule, so its comment does not call it a rule of its own
  ("Added", "Departs", "Unlike" ...);
- any other number of 10000 or more is N*100+k, the k-th place of rule N
  (k from 1 to 99, N below 10000): rule N is registered in the procedure,
  or another place N*100+j is (a rule written at several places, none of
  which keeps N);
- a place of a rule N below 100 (the first list's rules, whose N*100+k
  would read as a rule of another list) is 1000000 + N*100 + k.

Usage: rule_registry.py SOURCE_ROOT OUT_CPP OUT_TSV
       rule_registry.py --check-unique SOURCE_ROOT
       rule_registry.py --check-numbers SOURCE_ROOT
       rule_registry.py --departures SOURCE_ROOT
       rule_registry.py --held SOURCE_ROOT
       rule_registry.py --check-evidence SOURCE_ROOT
The first writes OUT_CPP (the registry compiled into the engine) and OUT_TSV
(one line per identity: procedure, number, place), each only when its text
changes. The second writes nothing and fails when an identity is given at
more than one place, listing them. The third writes nothing and fails when
a number breaks the conventions above, listing them. The fourth prints, as
a Markdown table, every rule numbered from 90001 up (a rule the written lists
lack or a departure from one) with its place, the kinds of its rows in
departure-evidence.tsv and the comment at the rule: the ledger of
departures as the code states it; on standard error it lists the rules that
have no evidence row yet, and fails on a rule whose identity an earlier
commit gave to another rule (tools/rules/retired-identities.tsv). The fifth
prints every rule numbered in a written list beyond its last rule that
rule_lists.tsv still holds (the numbers left to renumber). The sixth fails when a departure has no evidence row or a row
names a rule that is no departure.
"""
import pathlib
import re
import sys

ENGINE_DIRS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
               "driver"]
# The evaluator itself: its Rule is the definition, not a rule.
DEFINITION = "state/rule.h"
# A table row with this flag is no rule of its own: the interpreters run it
# as a further try of the rule of the row before, under that rule's identity.
FOLLOW_ON = "kFollowOn"

TOKEN = re.compile(
    r"""(?P<ws>\s+)
      | (?P<comment>//[^\n]*|/\*.*?\*/)
      | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
      | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
      | (?P<number>\d[\w']*)
      | (?P<ident>[A-Za-z_]\w*)
      | (?P<punct>::|->|\+\+|--|<=|>=|==|!=|&&|\|\||[-+*/%<>=!&|^~?:;,.(){}\[\]#])
      | (?P<other>.)""",
    re.S | re.X,
)


class Tok:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return self.text


class Unresolved(Exception):
    pass


class NeedBinding(Exception):
    """An expression names a parameter or loop variable not bound yet."""

    def __init__(self, scope):
        super().__init__(scope)
        self.scope = scope


def tokenise(text):
    toks, line = [], 1
    for m in TOKEN.finditer(text):
        kind, value = m.lastgroup, m.group()
        if kind not in ("ws", "comment"):
            toks.append(Tok(kind, value, line))
        line += value.count("\n")
    return toks


ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0"}


def string_value(tok):
    body = tok.text[tok.text.index('"') + 1:-1]

    def one(m):
        e = m.group(1)
        if e[0] in "uUx" and len(e) > 1:
            return chr(int(e[1:], 16))
        return SIMPLE_ESCAPES.get(e, e)

    return ESCAPE.sub(one, body)


def matching(toks, i):
    """Index of the bracket closing the one at i."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    opener, closer, depth = toks[i].text, pairs[toks[i].text], 0
    for j in range(i, len(toks)):
        if toks[j].text == opener:
            depth += 1
        elif toks[j].text == closer:
            depth -= 1
            if depth == 0:
                return j
    raise Unresolved("unbalanced " + opener)


def split_top(toks, lo, hi, sep=","):
    """Splits toks[lo:hi] at top-level separators into (lo, hi) ranges."""
    parts, depth, start = [], 0, lo
    for j in range(lo, hi):
        t = toks[j].text
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif t == sep and depth == 0:
            parts.append((start, j))
            start = j + 1
    if start < hi:
        parts.append((start, hi))
    return parts


class Scope:
    """A function or lambda body, a for loop, with the names it binds."""

    def __init__(self, kind, sfile, lo, hi, names, info):
        self.kind, self.file, self.lo, self.hi = kind, sfile, lo, hi
        self.names, self.info = names, info
        # parameter name -> token range of its default argument
        self.defaults = {}


class SourceFile:
    def __init__(self, root, path, text=None):
        """The file at `path` under `root`, or, given `text`, the file of that
        text whose name relative to the root is `path` (a file of an earlier
        commit, read from git)."""
        if text is None:
            self.rel = path.relative_to(root).as_posix()
            text = path.read_text(encoding="utf-8")
        else:
            self.rel = str(path)
        self.toks = tokenise(text)
        self.includes = re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.M)
        self.constants = {}
        # every definition of a name, in the order written: a file may
        # define the same local constant in several functions
        self.definitions = {}
        self.structs = {}
        self.tables = {}
        self.scopes = []
        self._read()

    def _read(self):
        toks = self.toks
        n = len(toks)
        for i, t in enumerate(toks):
            # NAME = literal;  NAME[] = "literal";
            if t.kind == "ident" and i + 2 < n:
                j = i + 1
                if toks[j].text == "[" and j + 1 < n and toks[j + 1].text == "]":
                    j += 2
                if j + 2 < n and toks[j].text == "=" and toks[j + 1].kind in ("string", "number", "ident") \
                        and toks[j + 2].text == ";":
                    self.constants.setdefault(t.text, toks[j + 1])
                    self.definitions.setdefault(t.text, []).append((i, toks[j + 1]))
            # struct NAME { members };
            if t.text == "struct" and i + 2 < n and toks[i + 1].kind == "ident" and toks[i + 2].text == "{":
                self.structs[toks[i + 1].text] = self._members(i + 2, matching(toks, i + 2))
            # TYPE NAME[] = { ... }  /  std::array<TYPE, N> NAME = {{ ... }}  / vector<TYPE> NAME = {...}
            if t.kind == "ident" and i + 1 < n:
                j = i + 1
                if toks[j].text == "[":
                    k = matching(toks, j)
                    if k + 2 < n and toks[k + 1].text == "=" and toks[k + 2].text == "{" and i > 0:
                        self.tables[t.text] = (toks[i - 1].text, k + 2)
                elif toks[j].text == "=" and j + 1 < n and toks[j + 1].text == "{" and i > 0 \
                        and toks[i - 1].text == ">":
                    # the element type: the first identifier after "<" of the template
                    k = i - 1
                    while k > 0 and toks[k].text != "<":
                        k -= 1
                    element = toks[k + 1].text if k + 1 < i else ""
                    body = j + 1
                    if toks[body + 1].text == "{" and matching(toks, body + 1) + 1 == matching(toks, body):
                        body += 1
                    self.tables[t.text] = (element, body)
        self._scopes()

    def _members(self, lo, hi):
        names, depth, start = [], 0, lo + 1
        toks = self.toks
        for j in range(lo + 1, hi):
            tt = toks[j].text
            if tt in "([{":
                depth += 1
            elif tt in ")]}":
                depth -= 1
            elif tt == ";" and depth == 0:
                decl = [x for x in toks[start:j]]
                cut = next((k for k, x in enumerate(decl) if x.text in ("=", "{")), len(decl))
                if any(x.text == "(" for x in decl[:cut]):
                    start = j + 1
                    continue  # a member function
                idents = [x.text for x in decl[:cut] if x.kind == "ident"]
                if idents:
                    names.append(idents[-1])
                start = j + 1
        return names

    def _scopes(self):
        toks = self.toks
        n = len(toks)
        for i, t in enumerate(toks):
            if t.text == "for" and i + 1 < n and toks[i + 1].text == "(":
                close = matching(toks, i + 1)
                body_lo = close + 1
                body_hi = matching(toks, body_lo) if toks[body_lo].text == "{" else self._statement_end(body_lo)
                self._loop(i + 2, close, body_lo, body_hi)
            elif t.text == "(" and i > 0:
                # a function definition NAME(params) ... {  or a lambda [..](params) ... {
                close = matching(toks, i)
                k = close + 1
                while k < n and toks[k].text in ("const", "noexcept", "mutable", "override"):
                    k += 1
                if k < n and toks[k].text == "->":
                    k += 1
                    while k < n and toks[k].text not in ("{", ";", ")"):
                        k += 1
                if k >= n or toks[k].text != "{":
                    continue
                prev = toks[i - 1]
                if prev.text == "]":
                    name = None
                    b = i - 1
                    depth = 0
                    while b >= 0:
                        if toks[b].text == "]":
                            depth += 1
                        elif toks[b].text == "[":
                            depth -= 1
                            if depth == 0:
                                break
                        b -= 1
                    if b >= 2 and toks[b - 1].text == "=" and toks[b - 2].kind == "ident":
                        name = toks[b - 2].text
                    kind = "lambda"
                elif prev.kind == "ident" and prev.text not in ("if", "while", "switch", "for", "return",
                                                                 "catch", "sizeof"):
                    name, kind = prev.text, "function"
                else:
                    continue
                ranges = split_top(toks, i + 1, close)
                params = [self._param_name(lo, hi) for lo, hi in ranges]
                scope = Scope(kind, self, k, matching(toks, k), params, name)
                for pname, (lo, hi) in zip(params, ranges):
                    eq = next((j for j in range(lo, hi) if toks[j].text == "="), None)
                    if pname and eq is not None:
                        scope.defaults[pname] = (eq + 1, hi)
                self.scopes.append(scope)

    def _statement_end(self, i):
        toks = self.toks
        depth = 0
        for j in range(i, len(toks)):
            tt = toks[j].text
            if tt in "([{":
                depth += 1
            elif tt in ")]}":
                depth -= 1
            elif tt == ";" and depth == 0:
                return j
        return len(toks) - 1

    def _param_name(self, lo, hi):
        decl = self.toks[lo:hi]
        for k in range(len(decl) - 3):
            # an array by reference or a function pointer: (&name)[N], (*name)(...)
            if decl[k].text == "(" and decl[k + 1].text in ("&", "*") and decl[k + 3].text == ")":
                return decl[k + 2].text
        cut = next((k for k, x in enumerate(decl) if x.text == "="), len(decl))
        idents = [x.text for x in decl[:cut] if x.kind == "ident"]
        return idents[-1] if idents else None

    def _loop(self, lo, hi, body_lo, body_hi):
        toks = self.toks
        colon = next((j for j in range(lo, hi) if toks[j].text == ":" and
                      not any(toks[k].text in ("(", "{") for k in range(lo, j))), None)
        if colon is not None:
            decl = toks[lo:colon]
            if decl and decl[-1].text == "]":
                b = len(decl) - 1
                while decl[b].text != "[":
                    b -= 1
                names = [x.text for x in decl[b:] if x.kind == "ident"]
                binding = "structured"
            else:
                names = [decl[-1].text]
                binding = "plain"
            types = [x.text for x in decl[:-1] if x.kind == "ident" and x.text not in ("const", "auto")]
            self.scopes.append(Scope("range", self, body_lo, body_hi, names,
                                     {"binding": binding, "range": (colon + 1, hi),
                                      "type": types[-1] if types else None}))
            return
        parts = split_top(toks, lo, hi, ";")
        if len(parts) != 3:
            return
        init, cond, _ = parts
        init_toks = toks[init[0]:init[1]]
        eq = next((k for k, x in enumerate(init_toks) if x.text == "="), None)
        if eq is None or eq == 0:
            return
        var = init_toks[eq - 1].text
        cond_toks = toks[cond[0]:cond[1]]
        if len(cond_toks) < 3 or cond_toks[0].text != var or cond_toks[1].text not in ("<", "<=", "!=", ">", ">="):
            return
        self.scopes.append(Scope("counted", self, body_lo, body_hi, [var],
                                 {"start": (init[0] + eq + 1, init[1]), "op": cond_toks[1].text,
                                  "bound": (cond[0] + 2, cond[1]), "step": parts[2]}))


class Registry:
    def __init__(self, root, files=None):
        """The registry of the engine sources under `root`, or of `files`
        ({name: SourceFile}, the sources of an earlier commit)."""
        self.root = root
        self.files = {}
        if files is not None:
            self.files = dict(sorted(files.items()))
        else:
            for d in ENGINE_DIRS:
                for p in sorted((root / d).rglob("*")):
                    if p.suffix in (".cpp", ".h") and p.is_file():
                        f = SourceFile(root, p)
                        self.files[f.rel] = f
        self.identities = {}
        # identity -> every place that gives it; more than one is a fault
        self.places = {}
        self.errors = []
        self.calls = {}
        # the places of lambdas that give rule identities through a parameter
        self.numbered_lambdas = set()

    # ----- names -----------------------------------------------------------
    def visible_files(self, sfile):
        seen, order = set(), [sfile]
        k = 0
        while k < len(order):
            f = order[k]
            k += 1
            for inc in f.includes:
                g = self.files.get(inc)
                if g and g.rel not in seen:
                    seen.add(g.rel)
                    order.append(g)
        return order

    def constant(self, sfile, name, pos=None):
        defs = sfile.definitions.get(name, [])
        if pos is not None and len(defs) > 1:
            # the nearest definition before the use
            before = [value for at, value in defs if at < pos]
            if before:
                return sfile, before[-1]
        for f in self.visible_files(sfile):
            if name in f.constants:
                return f, f.constants[name]
        return None

    def enclosing(self, sfile, pos, name):
        """The innermost scope around pos that binds name."""
        best = None
        for sc in sfile.scopes:
            if sc.lo <= pos <= sc.hi and name in sc.names:
                if best is None or sc.lo > best.lo:
                    best = sc
        return best

    # ----- values ----------------------------------------------------------
    def values(self, sfile, lo, hi, env):
        """Possible values of the expression toks[lo:hi] of sfile."""
        toks = sfile.toks
        if lo >= hi:
            raise Unresolved("empty expression")
        # a conditional: the values of both arms
        depth = 0
        for j in range(lo, hi):
            tt = toks[j].text
            if tt in "([{":
                depth += 1
            elif tt in ")]}":
                depth -= 1
            elif tt == "?" and depth == 0:
                colon, d2 = None, 0
                for k in range(j + 1, hi):
                    t2 = toks[k].text
                    if t2 in "([{?":
                        d2 += 1
                    elif t2 in ")]}":
                        d2 -= 1
                    elif t2 == ":" and d2 == 0:
                        colon = k
                        break
                    elif t2 == ":":
                        d2 -= 1
                if colon is None:
                    raise Unresolved("conditional without ':'")
                return self.values(sfile, j + 1, colon, env) + self.values(sfile, colon + 1, hi, env)
        if hi - lo == 1 and toks[lo].kind == "string":
            return [string_value(toks[lo])]
        # a name alone, or a field of a table element: all its values
        if hi - lo == 1 and toks[lo].kind == "ident":
            return self.name(sfile, lo, env)
        if hi - lo == 3 and toks[lo].kind == "ident" and toks[lo + 1].text == ".":
            return self.field(sfile, lo, toks[lo + 2].text, env)
        if toks[lo].text == "(" and matching(toks, lo) == hi - 1:
            return self.values(sfile, lo + 1, hi - 1, env)
        # an arithmetic expression of numbers, constants and bound names
        text = []
        j = lo
        while j < hi:
            t = toks[j]
            if t.kind == "number":
                text.append(str(int(t.text.replace("'", ""), 0)))
            elif t.kind == "ident":
                if j + 2 < hi and toks[j + 1].text == ".":
                    v = self.field(sfile, j, toks[j + 2].text, env)
                    j += 2
                else:
                    v = self.name(sfile, j, env)
                if len(v) != 1 or not isinstance(v[0], int):
                    raise Unresolved("'%s' inside an arithmetic expression" % t.text)
                text.append(str(v[0]))
            elif t.text in ("+", "-", "*", "/", "%", "(", ")"):
                text.append("//" if t.text == "/" else t.text)
            else:
                raise Unresolved("cannot read '%s'" % t.text)
            j += 1
        return [int(eval(" ".join(text), {"__builtins__": {}}))]

    def name(self, sfile, pos, env):
        tok = sfile.toks[pos]
        sc = self.enclosing(sfile, pos, tok.text)
        if sc is not None:
            key = (id(sc), tok.text)
            if key not in env:
                raise NeedBinding(sc)
            return self.bound(env[key], env)
        found = self.constant(sfile, tok.text, pos)
        if found:
            f, value = found
            if value.kind == "string":
                return [string_value(value)]
            if value.kind == "ident":
                return self.name(f, f.toks.index(value), env)
            return [int(value.text.replace("'", ""), 0)]
        raise Unresolved("'%s' is no constant, loop variable or parameter" % tok.text)

    def bound(self, binding, env):
        kind = binding[0]
        if kind == "value":
            return [binding[1]]
        _, f, lo, hi = binding
        return self.values(f, lo, hi, env)

    def field(self, sfile, pos, field, env):
        tok = sfile.toks[pos]
        sc = self.enclosing(sfile, pos, tok.text)
        if sc is None or sc.kind != "range":
            raise Unresolved("'%s.%s' is not a field of a loop over a table" % (tok.text, field))
        key = (id(sc), tok.text)
        if key not in env:
            raise NeedBinding(sc)
        binding = env[key]
        if binding[0] != "element":
            raise Unresolved("'%s' is not an element of a table" % tok.text)
        _, f, lo, hi, struct = binding
        members = self.struct_members(f, struct)
        toks = f.toks
        if toks[lo].text == "{":
            parts = split_top(toks, lo + 1, matching(toks, lo))
            for plo, phi in parts:
                if toks[plo].text == "." and toks[plo + 1].text == field:
                    return self.values(f, plo + 3, phi, env)
            if members is None or field not in members:
                raise Unresolved("no member '%s' in '%s'" % (field, struct))
            index = members.index(field)
            if index >= len(parts):
                raise Unresolved("table element without '%s'" % field)
            return self.values(f, parts[index][0], parts[index][1], env)
        raise Unresolved("table element is not braced")

    def struct_members(self, sfile, struct):
        for f in self.visible_files(sfile):
            if struct in f.structs:
                return f.structs[struct]
        return None

    # ----- binding the names of a scope ------------------------------------
    def alternatives(self, sc, env):
        """Every way of binding the names of scope sc: a list of env updates."""
        f = sc.file
        toks = f.toks
        if sc.kind == "counted":
            start = self.values(f, *sc.info["start"], env)
            bound = self.values(f, *sc.info["bound"], env)
            if len(start) != 1 or len(bound) != 1:
                raise Unresolved("loop bounds")
            step_toks = [t.text for t in toks[sc.info["step"][0]:sc.info["step"][1]]]
            if step_toks not in (["++", sc.names[0]], [sc.names[0], "++"]):
                raise Unresolved("loop step")
            op = sc.info["op"]
            end = bound[0] + 1 if op == "<=" else bound[0]
            return [{(id(sc), sc.names[0]): ("value", v)} for v in range(start[0], end)]
        lo, hi = sc.info["range"]
        efile, struct = f, None
        # a parameter naming the table: the table or braced list of each call
        while hi - lo == 1 and toks[lo].kind == "ident":
            inner = self.enclosing(efile, lo, toks[lo].text)
            if inner is None:
                break
            key = (id(inner), toks[lo].text)
            if key not in env:
                raise NeedBinding(inner)
            if env[key][0] != "expr":
                raise Unresolved("loop range")
            _, efile, lo, hi = env[key]
            toks = efile.toks
        if toks[lo].text == "{" and matching(toks, lo) == hi - 1:
            elements = split_top(toks, lo + 1, hi - 1)
        elif hi - lo == 1 and toks[lo].kind == "ident":
            table = None
            for g in self.visible_files(efile):
                if toks[lo].text in g.tables:
                    table = (g, g.tables[toks[lo].text])
                    break
            if table is None:
                raise Unresolved("no table '%s'" % toks[lo].text)
            efile, (struct, brace) = table
            elements = split_top(efile.toks, brace + 1, matching(efile.toks, brace))
        else:
            raise Unresolved("loop range")
        # the element type of a named table is its own; a loop in a template
        # names it by a type parameter
        struct = struct or sc.info.get("type")
        out = []
        for elo, ehi in elements:
            et = efile.toks
            if any(x.text == FOLLOW_ON for x in et[elo:ehi]):
                continue  # further tries of the rule of the row before
            place = {"place": "%s:%d" % (efile.rel, et[elo].line), "at": (efile.rel, elo)}
            # std::pair{...} or Type{...}: the braces
            b = elo
            while b < ehi and et[b].text != "{":
                b += 1
            if sc.info["binding"] == "structured":
                if b >= ehi:
                    raise Unresolved("structured binding of a plain value")
                parts = split_top(et, b + 1, matching(et, b))
                if len(parts) < len(sc.names):
                    raise Unresolved("structured binding")
                out.append({(id(sc), name): ("expr", efile, plo, phi)
                            for name, (plo, phi) in zip(sc.names, parts)} | place)
            elif b < ehi:
                out.append({(id(sc), sc.names[0]): ("element", efile, b, ehi, struct)} | place)
            else:
                out.append({(id(sc), sc.names[0]): ("expr", efile, elo, ehi)} | place)
        return out

    def callers(self, sc):
        """The calls of the helper whose body is scope sc: (file, arg ranges)."""
        if id(sc) not in self.calls:
            self.calls[id(sc)] = self.find_callers(sc)
        return self.calls[id(sc)]

    def find_callers(self, sc):
        name = sc.info
        if name is None:
            raise Unresolved("a parameter of an unnamed lambda")
        calls = []
        files = [sc.file] if sc.kind == "lambda" else self.files.values()
        within = len(sc.file.toks)
        if sc.kind == "lambda":
            around = [o for o in sc.file.scopes if o.kind in ("function", "lambda") and o is not sc
                      and o.lo < sc.lo <= o.hi]
            if around:
                within = min(o.hi for o in around)
        for f in files:
            toks = f.toks
            for i, t in enumerate(toks):
                if t.text != name or i + 1 >= len(toks) or toks[i + 1].text != "(":
                    continue
                close = matching(toks, i + 1)
                if f is sc.file and close + 1 <= sc.lo and (close + 1 == sc.lo or toks[close + 1].text in (
                        "const", "noexcept", "->", "override", "mutable")):
                    continue  # the definition itself
                nxt = toks[close + 1].text if close + 1 < len(toks) else ""
                prev = toks[i - 1] if i > 0 else None
                if nxt in (";", "{") and prev is not None and (
                        (prev.kind == "ident" and prev.text not in ("return", "else", "do")) or
                        prev.text in (">", "*", "&")):
                    continue  # a declaration or definition
                if sc.kind == "lambda" and not sc.lo <= i <= within:
                    continue  # a lambda is called after its definition, in the same body
                calls.append((f, i, split_top(toks, i + 2, close)))
        return calls

    # ----- the rule calls --------------------------------------------------
    def resolve_call(self, sfile, proc_rng, num_rng, env, depth=0):
        """(procedure, number) pairs of one call, expanding unbound names."""
        if depth > 12:
            raise Unresolved("helpers nested too deep")
        try:
            procs = self.values(sfile, *proc_rng, env)
            nums = self.values(sfile, *num_rng, env)
        except NeedBinding as need:
            sc = need.scope
            while True:
                try:
                    updates = self.expand(sc, env)
                    break
                except NeedBinding as inner:
                    sc = inner.scope
            out = []
            for update in updates:
                new = dict(env)
                new.update(update)
                out += self.resolve_call(sfile, proc_rng, num_rng, new, depth + 1)
            return out
        for p in procs:
            if not isinstance(p, str):
                raise Unresolved("procedure is not a text")
        for v in nums:
            if not isinstance(v, int):
                raise Unresolved("number is not an integer")
        return [(p, v, env.get("place"), env.get("at")) for p in procs for v in nums]

    def expand(self, sc, env):
        """Every way of binding the names of scope sc: a list of env updates."""
        if sc.kind not in ("function", "lambda"):
            return self.alternatives(sc, env)
        calls = self.callers(sc)
        if not calls:
            raise Unresolved("helper '%s' is never called" % sc.info)
        if sc.kind == "lambda":
            # a rule identity passed in through a lambda's parameter
            self.numbered_lambdas.add("%s:%d" % (sc.file.rel, sc.file.toks[sc.lo].line))
        updates = []
        for f, at, args in calls:
            update = {(id(sc), pname): ("expr", f, alo, ahi)
                      for pname, (alo, ahi) in zip(sc.names, args) if pname}
            for pname in sc.names[len(args):]:
                if pname not in sc.defaults:
                    raise Unresolved("call of '%s' leaves out arguments" % sc.info)
                dlo, dhi = sc.defaults[pname]
                update[(id(sc), pname)] = ("expr", sc.file, dlo, dhi)
            # the rule is known by the place that gives its identity
            update["place"] = "%s:%d" % (f.rel, f.toks[at].line)
            update["at"] = (f.rel, at)
            updates.append(update)
        return updates

    def scan(self):
        for rel, f in self.files.items():
            if rel == DEFINITION:
                continue
            toks = f.toks
            for i, t in enumerate(toks):
                if t.text != "Rule" or i + 1 >= len(toks) or toks[i + 1].text != "(":
                    continue
                if i > 0 and toks[i - 1].text in (".", "->"):
                    continue
                close = matching(toks, i + 1)
                args = split_top(toks, i + 2, close)
                place = "%s:%d" % (rel, t.line)
                if len(args) < 4:
                    self.errors.append("%s: Rule with %d arguments" % (place, len(args)))
                    continue
                try:
                    pairs = self.resolve_call(f, args[1], args[2], {})
                except Unresolved as e:
                    self.errors.append("%s: cannot tell the rule identity: %s" % (place, e))
                    continue
                for proc, number, given_at, token in pairs:
                    self.identities.setdefault((proc, number), given_at or place)
                    # two rows of one line are two places
                    self.places.setdefault((proc, number), {})[token or (rel, i)] = given_at or place

    def shared(self):
        """The identities given at more than one place, with their places."""
        return {ident: [where[k] for k in sorted(where)] for ident, where in sorted(self.places.items())
                if len(where) > 1}


def write_if_changed(path, text):
    path = pathlib.Path(path)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def cpp_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append("".join("\\x%02x\"\"" % b for b in ch.encode("utf-8")))
    return '"' + "".join(out) + '"'


def check_unique(root):
    reg = Registry(pathlib.Path(root).resolve())
    reg.scan()
    for e in reg.errors:
        print(e, file=sys.stderr)
    shared = reg.shared()
    for (proc, number), where in shared.items():
        print("%s#%d is given at %d places: %s" % (proc, number, len(where), ", ".join(where)))
    if shared:
        print("rule_registry.py: %d identities are given at more than one place; give each rule "
              "its own number" % len(shared), file=sys.stderr)
    return 1 if shared or reg.errors else 0


# Numbers of 10000 or more given before the conventions were written, kept
# so that the rule counts stay comparable across rounds.
NUMBERS_BEFORE_CONVENTIONS = {
    # the for-plus-a-length-of-time rule beside rule 1404, numbered 1404*10+1
    ("EnglishFinnishRules1", 14041),
}
FIRST_NEW_RULE = 90001
LAST_NEW_RULE = 90999
LOWEST_EXTRA_PLACE = 10000
# Where the 900 hundred of a procedure is used up, its new rules go on from
# 100001 (hundred 1000, which no list has: a list's rules count from 1).
NEXT_NEW_RULE_BAND = 100000
# How the comment of a rule of its own opens: a number whose hundred is a
# listed rule cannot carry one, or the rule would count as that rule's place.
NEW_RULE_OPENINGS = ("Added", "Departs", "Unlike", "Differs", "Beside")


# A rule N of a procedure's first list (numbered 1 to 99) written at several
# places: N * 100 + k would read as a rule of list 100 + N, so its k-th place
# is numbered FIRST_LIST_PLACES + N * 100 + k (1003002: place 2 of rule 30).
FIRST_LIST_PLACES = 1000000


def first_list_place(rule, k):
    return FIRST_LIST_PLACES + rule * 100 + k


def is_new_rule_number(num, own):
    """Whether `num` numbers a rule the lists lack or a departure, given the
    numbers `own` of its procedure."""
    base, k = divmod(num, 100)
    if FIRST_NEW_RULE <= num <= LAST_NEW_RULE:
        return base not in own
    if FIRST_LIST_PLACES < num < FIRST_LIST_PLACES + LOWEST_EXTRA_PLACE:
        return False
    return num > NEXT_NEW_RULE_BAND and base % 100 == 0 and k != 0


# A text in straight or typographic double quotes: an input, a word or a
# mark the rule acts on, or the output it mends.
QUOTED = re.compile(r'"[^"]+"|\u201c[^\u201d]+\u201d')


def quotes_an_example(comment):
    """Whether the comment quotes an example of what the rule acts on."""
    return QUOTED.search(comment) is not None


def has_comment_at(root, place):
    """Whether the line of `place` ("file:line") holds a // comment, or one of
    the three lines above it is one."""
    name, _, line = place.rpartition(":")
    try:
        lines = (pathlib.Path(root) / name).read_text(encoding="utf-8").split("\n")
    except OSError:
        return False
    at = int(line) - 1
    if 0 <= at < len(lines) and "//" in lines[at]:
        return True
    return any(lines[k].strip().startswith("//") for k in range(max(0, at - 3), at))


# The written rule lists of each procedure: one line per list, with the
# number of its last rule (see the file's opening comment).
RULE_LISTS = pathlib.Path(__file__).resolve().parent / "rule_lists.tsv"
UNKNOWN_LAST_RULE = "?"


def read_rule_lists(path=RULE_LISTS):
    """{procedure: {list: (last rule or None, highest number held)}} from the
    table of written rule lists."""
    lists = {}
    for lineno, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) not in (3, 4):
            raise ValueError("%s:%d: procedure, list, last rule and perhaps a highest number held"
                             % (path.name, lineno))
        proc, number, last = fields[0], int(fields[1]), fields[2]
        last = None if last == UNKNOWN_LAST_RULE else int(last)
        held = int(fields[3]) if len(fields) == 4 and fields[3] else (last or 0)
        lists.setdefault(proc, {})[number] = (last, held)
    return lists


def list_problem(proc, num, lists):
    """Why the list number `num` (below 10000) is no rule of the lists of
    `proc`, or None when it is one."""
    if proc not in lists:
        return ("%s#%d: the written lists have no procedure %s: a rule of its own is numbered "
                "from %d up" % (proc, num, proc, FIRST_NEW_RULE))
    number, rule = 100 + num // 100, num % 100
    if number not in lists[proc]:
        return "%s#%d: %s has no written list %d" % (proc, num, proc, number)
    last, held = lists[proc][number]
    if rule > max(last or 0, held):
        return ("%s#%d: list %d of %s ends with rule %s: a rule beyond it is numbered from %d up "
                "(or is a place N*100+k of its rule N)" % (proc, num, number, proc,
                                                           last if last is not None else "?",
                                                           FIRST_NEW_RULE))
    return None


def number_problems(reg, root, lists=None):
    """The identities whose numbers break the numbering conventions, one text each."""
    if lists is None:
        lists = read_rule_lists()
    numbers = {}
    for (proc, num) in reg.identities:
        numbers.setdefault(proc, set()).add(num)
    problems = []
    for (proc, num), place in sorted(reg.identities.items()):
        if (proc, num) in NUMBERS_BEFORE_CONVENTIONS:
            continue
        own = numbers[proc]
        base, k = divmod(num, 100)
        if num < LOWEST_EXTRA_PLACE:
            why = list_problem(proc, num, lists)
            if why:
                problems.append("%s at %s" % (why, place))
            continue
        if FIRST_LIST_PLACES < num < FIRST_LIST_PLACES + LOWEST_EXTRA_PLACE:
            rule, k = divmod(num - FIRST_LIST_PLACES, 100)
            if not 1 <= rule <= 99 or k == 0 or not (
                    rule in own or any(first_list_place(rule, j) in own for j in range(1, 100) if j != k)):
                problems.append("%s#%d at %s: a place of a rule below 100 is %d + N * 100 + k, k from "
                                "1 to 99, with rule N (or another of its places) in the procedure"
                                % (proc, num, place, FIRST_LIST_PLACES))
            continue
        if proc not in lists and not is_new_rule_number(num, own):
            problems.append("%s#%d at %s: the written lists have no procedure %s: its rules are "
                            "numbered from %d up" % (proc, num, place, proc, FIRST_NEW_RULE))
            continue
        if is_new_rule_number(num, own):
            if not has_comment_at(root, place):
                problems.append("%s#%d at %s: a rule numbered from 90001 up carries a comment "
                                "saying what it does and why" % (proc, num, place))
            elif not quotes_an_example(comment_at(root, place)):
                problems.append("%s#%d at %s: the comment of a rule numbered from 90001 up quotes "
                                "its evidence: an input in double quotes and what it gave"
                                % (proc, num, place))
            continue
        if FIRST_NEW_RULE <= num <= LAST_NEW_RULE and comment_at(root, place).startswith(NEW_RULE_OPENINGS):
            problems.append("%s#%d at %s: reads as place %d of rule %d of the procedure, but its comment "
                            "makes it a rule of its own; give it a number whose hundred is no rule of "
                            "the procedure" % (proc, num, place, k, base))
            continue
        siblings = any(base * 100 + j in own for j in range(1, 100) if j != k)
        if k == 0 or base >= LOWEST_EXTRA_PLACE or (base not in own and not siblings):
            problems.append("%s#%d at %s: neither a place N*100+k of a rule N of the procedure "
                            "nor a rule numbered from 90001 up" % (proc, num, place))
    return problems


def check_numbers(root):
    reg = Registry(pathlib.Path(root).resolve())
    reg.scan()
    for e in reg.errors:
        print(e, file=sys.stderr)
    problems = number_problems(reg, pathlib.Path(root).resolve())
    problems += ["lambda at %s: a rule takes its number from the lambda's parameter; write the "
                 "Rule(...) call at each place or rows of a shared row type" % place
                 for place in sorted(reg.numbered_lambdas)]
    for p in problems:
        print(p)
    if problems:
        print("rule_registry.py: %d numbers or numbered lambdas break the conventions of tools/rules/README.md"
              % len(problems), file=sys.stderr)
    return 1 if problems or reg.errors else 0


def comment_at(root, place):
    """The // comment on the line of `place`, or the comment lines just above it."""
    name, _, line = place.rpartition(":")
    try:
        text = (pathlib.Path(root) / name).read_text(encoding="utf-8")
    except OSError:
        return ""
    return comment_in(text, int(line))


def comment_in(text, line):
    """The // comment on `line` (1-based) of `text`, or the comment lines
    just above it."""
    lines = text.split("\n")
    at = line - 1
    if 0 <= at < len(lines) and "//" in lines[at]:
        return lines[at].split("//", 1)[1].strip()
    k = at - 1
    while k >= max(0, at - 3) and not lines[k].strip().startswith("//"):
        k -= 1
    above = []
    while k >= 0 and lines[k].strip().startswith("//"):
        above.insert(0, lines[k].strip()[2:].strip())
        k -= 1
    return " ".join(above)


EVIDENCE = "tools/rules/departure-evidence.tsv"
# An evidence row for a convention built without a rule identity of its own
# (a search, a reader) is named "convention:WHAT" and points to a unit test.
CONVENTION_PREFIX = "convention:"


def departure_places(reg):
    """(identity, place) of every rule numbered from 90001 up as a rule of
    its own (90502 next to a rule 905 is that rule's second place)."""
    numbers = {}
    for (proc, num) in reg.identities:
        numbers.setdefault(proc, set()).add(num)
    return [("%s#%d" % (proc, num), place)
            for (proc, num), place in sorted(reg.identities.items())
            if is_new_rule_number(num, numbers[proc])]


def evidence_rows(root):
    """identity -> the kinds of its rows in the evidence table, and the
    identities of rows that are not well formed, with their line numbers."""
    rows = {}
    faults = []
    path = pathlib.Path(root) / EVIDENCE
    if not path.exists():
        return rows, faults
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 4:
            faults.append((number, line))
            continue
        rows.setdefault(fields[0], []).append(fields[1])
    return rows, faults


# The identities no live rule may take again, kept by retired_identities.py
# (which reads this module; this one reads only the list it writes).
RETIRED_LIST = "tools/rules/retired-identities.tsv"
RETIRED_SCANNED = "@scanned"
RETIRED_IDENTITY = re.compile(r"^[A-Za-z_]\w*#\d+$")


def read_retired_list(root):
    """(rows {identity: (commit, what)}, scanned commits, faults)."""
    rows, scanned, faults = {}, [], []
    path = pathlib.Path(root) / RETIRED_LIST
    if not path.exists():
        return rows, scanned, faults
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if fields[0] == RETIRED_SCANNED:
            scanned += fields[1:]
            continue
        if len(fields) != 3 or not RETIRED_IDENTITY.match(fields[0]) or not fields[1]:
            faults.append("%s:%d: not a line of identity, commit and what it was: %s"
                          % (RETIRED_LIST, number, line))
            continue
        if fields[0] in rows:
            faults.append("%s:%d: %s is listed twice" % (RETIRED_LIST, number, fields[0]))
        rows[fields[0]] = (fields[1], fields[2])
    return rows, scanned, faults


def departures(root):
    root = pathlib.Path(root).resolve()
    reg = Registry(root)
    reg.scan()
    for e in reg.errors:
        print(e, file=sys.stderr)
    rows, _ = evidence_rows(root)
    print("| rule | place | evidence | what it does, and how it differs |")
    print("|---|---|---|---|")
    places = departure_places(reg)
    missing = []
    for identity, place in places:
        text = comment_at(root, place).replace("|", "\\|")
        kinds = ", ".join(sorted(set(rows.get(identity, [])))) or "none"
        print("| %s | %s | %s | %s |" % (identity, place, kinds, text))
        if identity not in rows:
            missing.append((identity, place))
    print("%d rules numbered from %d up, %d without an evidence row in %s"
          % (len(places), FIRST_NEW_RULE, len(missing), EVIDENCE), file=sys.stderr)
    for identity, place in missing:
        print("no evidence: %s %s" % (identity, place), file=sys.stderr)
    # an identity an earlier commit gave to another rule has two meanings
    retired = read_retired_list(root)[0]
    twice = [identity for identity, _ in places if identity in retired]
    for identity in twice:
        print("two meanings: %s was retired in %s (%s)" % ((identity,) + retired[identity]),
              file=sys.stderr)
    return 1 if reg.errors or twice else 0


def check_evidence(root):
    """Fails when a departure has no row in the evidence table, or a row
    names a rule that is no departure (gone, or a listed rule's number)."""
    root = pathlib.Path(root).resolve()
    reg = Registry(root)
    reg.scan()
    rows, faults = evidence_rows(root)
    places = dict(departure_places(reg))
    problems = ["%s:%d: not a row: %s" % (EVIDENCE, n, line) for n, line in faults]
    for identity, place in places.items():
        if identity not in rows:
            problems.append("no evidence row: %s (%s)" % (identity, place))
    for identity in rows:
        if identity not in places and not identity.startswith(CONVENTION_PREFIX):
            problems.append("evidence row for %s, which is no departure the registry holds"
                            % identity)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems or reg.errors else 0


def held(root):
    """Prints every rule numbered in a written list beyond the list's last rule
    that the table of lists still holds: the numbers left to renumber."""
    root = pathlib.Path(root).resolve()
    reg = Registry(root)
    reg.scan()
    lists = read_rule_lists()
    count = 0
    for (proc, num), place in sorted(reg.identities.items()):
        if num >= LOWEST_EXTRA_PLACE or proc not in lists:
            continue
        last, _ = lists[proc].get(100 + num // 100, (None, 0))
        if last is None or num % 100 > last:
            print("%s#%d\t%s\tlist %d ends with rule %s" % (proc, num, place, 100 + num // 100,
                                                       "?" if last is None else last))
            count += 1
    print("%d rules held beyond their lists" % count, file=sys.stderr)
    return 1 if reg.errors else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--held":
        return held(argv[2])
    if len(argv) == 3 and argv[1] == "--departures":
        return departures(argv[2])
    if len(argv) == 3 and argv[1] == "--check-evidence":
        return check_evidence(argv[2])
    if len(argv) == 3 and argv[1] == "--check-unique":
        return check_unique(argv[2])
    if len(argv) == 3 and argv[1] == "--check-numbers":
        return check_numbers(argv[2])
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1]).resolve()
    reg = Registry(root)
    reg.scan()
    if reg.errors:
        for e in reg.errors:
            print(e, file=sys.stderr)
        print("rule_registry.py: write the procedure and number of these rules as literals, "
              "constants, loop values, table fields or parameters of a helper called with such",
              file=sys.stderr)
        return 1
    items = sorted(reg.identities.items())
    lines = [
        "// generated by tools/rules/rule_registry.py from the engine sources; do not edit.",
        '#include "state/rule_registry.h"',
        "",
        "namespace kelvor {",
        "",
        "namespace {",
        "constexpr RuleIdentity kRules[] = {",
    ]
    for (proc, num), place in items:
        lines.append("    {%s, %d, %s}," % (cpp_string(proc), num, cpp_string(place)))
    lines += [
        "};",
        "}  // namespace",
        "",
        "std::span<const RuleIdentity> RegisteredRules() { return kRules; }",
        "",
        "}  // namespace kelvor",
        "",
    ]
    write_if_changed(argv[2], "\n".join(lines))
    write_if_changed(argv[3], "".join("%s\t%d\t%s\n" % (p, n, place) for (p, n), place in items))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
