#!/usr/bin/env python3
"""Lists the literals the rules compare with what the lookup gives, and which
of them the shipped dictionary data can never give.

A rule's test compares a word of the sentence with a literal: the headword
the lookup found (`Headword`, `PreviousHeadword`), or the text of an output
slot, which holds the translation the lookup gave (`Cur(s)`, `s.slot(k)`, the
lower-cased slot, a word list searched for the slot). A literal the data
cannot give keeps its rule from ever firing on real text.

For every rule of the registry (procedure, number, file:line, as written by
tools/rules/rule_registry.py) the tool reads the test of its Rule call in the
source and collects those literals. It then asks whether the data can give
each one:

- a headword literal: a headword of the dictionary of the rule's source
  language (Finnish.db for the Finnish-to-English folders, English.db for the
  English-to-Finnish ones, either for the shared ones);
- a slot literal: a translation line of the word file of the direction
  (English.wds, finnish.wds), one of those with a regular inflection
  (English -s, -es, -ed, -d, -ing, -er, -est; a Finnish ending of at most four
  letters), an English irregular form of a translation that the word-form
  builders make from the project's tables (past forms and participles of the
  irregular verb lists, irregular plurals: "held", "wolves"), or a text that
  the engine's sources write themselves (a string literal that stands in no
  comparison: rules and word-form builders write slots too).

Usage: check_literals.py SOURCE_ROOT REGISTRY_TSV DATA_DIR [--all]
Prints the unreachable literals by procedure (`P#N file:line kind "literal"
(reason)`), how many stay unreachable for each reason, and a last line with
the counts; --all prints the reachable ones too.
"""
from __future__ import annotations

import argparse
import pathlib
import re
import sys

FINNISH_FOLDERS = ("fi_en/", "finnish/")
ENGLISH_FOLDERS = ("en_fi/", "english/")

_STRING = r'u"((?:\\.|[^"\\])*)"'
_SLOT = r'(?:Cur\(s\)|s\.slot\(-?\d+\)|Lower\((?:Cur\(s\)|s\.slot\(-?\d+\))\))'
_HEAD = r'(?:s\.)?(?:Previous)?Headword'
# slot/headword == literal, literal == slot/headword (also !=).
_COMPARE = re.compile(
    rf'(?P<lhs>{_SLOT}|{_HEAD})\s*[!=]=\s*{_STRING}|{_STRING}\s*[!=]=\s*(?P<rhs>{_SLOT}|{_HEAD})')
# A blank-separated word list searched for the slot or headword.
_LIST = re.compile(
    rf'(?:In|InWordList|IsEntryOf)\(\s*{_STRING}\s*,\s*(?P<what>{_SLOT}|{_HEAD})\s*\)')
_ANY_STRING = re.compile(_STRING)
# A word the analyser holds to write before the word's own text ("to", "I").
_PENDING = re.compile(r'(?:PendingWord\s*=|\.pending\s*=)\s*$')


def unescape(text: str) -> str:
    return re.sub(r"\\u([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)),
                  text.replace('\\"', '"').replace("\\\\", "\\"))


def rule_test(source: str, line: int) -> str:
    """The text of the Rule call that begins on `line` (1-based): from
    "Rule(" to its closing parenthesis."""
    lines = source.split("\n")
    start = sum(len(x) + 1 for x in lines[:line - 1])
    at = source.find("Rule(", start)
    if at < 0:
        return ""
    depth = 0
    i = at + 4
    in_string = False
    while i < len(source):
        ch = source[i]
        if in_string:
            if ch == "\\":
                i += 1
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
            if depth == 0:
                return source[at:i + 1]
        i += 1
    return source[at:]


def literals_of(test: str) -> list[tuple[str, str]]:
    """(kind, literal) of the comparisons in a rule's test; kind is "headword"
    or "slot"."""
    found = []
    for m in _COMPARE.finditer(test):
        side = m.group("lhs") or m.group("rhs")
        text = m.group(2) if m.group(2) is not None else m.group(3)
        found.append(("headword" if "Headword" in side else "slot", unescape(text)))
    for m in _LIST.finditer(test):
        kind = "headword" if "Headword" in m.group("what") else "slot"
        found += [(kind, w) for w in unescape(m.group(1)).split()]
    return [(k, t) for k, t in found if t.strip()]


class Data:
    """The headwords and translations of the shipped dictionary files."""

    def __init__(self, folder: str) -> None:
        self.headwords = {"fi": self._keys(folder, "Finnish.db"),
                          "en": self._keys(folder, "English.db")}
        # Translations into English serve the Finnish source, and back.
        self.translations = {"fi": self._lines(folder, "English.wds"),
                             "en": self._lines(folder, "finnish.wds")}
        # English irregular form -> its base forms (see english_forms).
        self.english_forms: dict[str, set[str]] = {}

    @staticmethod
    def _read(folder: str, name: str) -> list[str]:
        return (pathlib.Path(folder) / name).read_bytes().decode("cp1252").split("\r\n")[1:]

    def _keys(self, folder: str, name: str) -> set[str]:
        return {line.split(";", 1)[0] for line in self._read(folder, name) if ";" in line}

    def _lines(self, folder: str, name: str) -> set[str]:
        return {line.lower() for line in self._read(folder, name) if line}


def source_languages(path: str) -> tuple[str, ...]:
    if path.startswith(FINNISH_FOLDERS):
        return ("fi",)
    if path.startswith(ENGLISH_FOLDERS):
        return ("en",)
    return ("fi", "en")


def english_forms(root: pathlib.Path) -> dict[str, set[str]]:
    """The irregular English forms the word-form builders make, each with its
    base forms: the past forms and participles of the irregular verb records
    ("*hold#held,held%") and of the hand-kept verb list ("hold held held"),
    and the irregular plurals ("wolf wolves")."""
    forms: dict[str, set[str]] = {}

    def add(form: str, base: str) -> None:
        for f in form.split("/"):
            if f and f != base:
                forms.setdefault(f.lower(), set()).add(base.lower())

    def lines(relative: str) -> list[str]:
        path = root / relative
        if not path.is_file():
            return []
        return [x for x in path.read_text(encoding="utf-8").splitlines()
                if x.strip() and not x.startswith("#")]

    for line in lines("data/resource/irregular-verbs.txt"):
        m = re.match(r"\*([^#]+)#([^,]+),([^%]+)%", line.strip())
        if m:
            add(m.group(2), m.group(1))
            add(m.group(3), m.group(1))
    for relative in ("data/core-lexicon/en-irregular-verbs.txt", "data/word-forms/noun-plurals.txt"):
        for line in lines(relative):
            words = line.split()
            for form in words[1:]:
                add(form, words[0])
    return forms


def inflected_from(literal: str, translations: set[str], language: str,
                   irregular: dict[str, set[str]] | None = None) -> bool:
    """True when the literal is a translation with a regular ending, or an
    English irregular form of one."""
    if language == "fi":  # English output: regular inflections
        for ending, base_end in (("s", ""), ("es", ""), ("ed", ""), ("d", ""), ("ing", ""),
                                 ("ing", "e"), ("ies", "y"), ("ied", "y"), ("er", ""),
                                 ("r", ""), ("est", ""), ("st", ""), ("ier", "y")):
            if literal.endswith(ending) and literal[: -len(ending)] + base_end in translations:
                return True
        return any(base in translations for base in (irregular or {}).get(literal, ()))
    for cut in range(1, 5):  # Finnish output: a case or person ending
        if len(literal) - cut >= 3 and literal[:-cut] in translations:
            return True
    return False


class Pieces:
    """The texts the engine's sources join to a slot's text: a prefix written
    before it (u"is " + Cur(s), or a pending word such as "to" or the "I" of
    a person ending), a suffix written after it (Cur(s) + u" ago") and a
    joint written between two slots' texts (s.slot(-2) + u" of the " +
    Cur(s)). A bare blank is no piece: it joins any two words, so it tells
    nothing about which slot a rule builds."""

    def __init__(self) -> None:
        self.prefixes: set[str] = set()
        self.suffixes: set[str] = set()
        self.joints: set[str] = set()

    def add(self, text: str, before_plus: bool, after_plus: bool) -> None:
        text = text.lower()
        if not text.strip():
            return
        if before_plus and text.endswith(" ") and not text.startswith(" "):
            self.prefixes.add(text)
        if after_plus and text.startswith(" ") and not text.endswith(" "):
            self.suffixes.add(text)
        if text.startswith(" ") and text.endswith(" ") and (before_plus or after_plus):
            self.joints.add(text)


def reachable(kind: str, literal: str, languages: tuple[str, ...], data: Data,
              written: set[str], pieces: Pieces | None = None) -> bool:
    text = literal.strip().lower()
    if kind == "headword":
        return any(text in data.headwords[lang] for lang in languages)
    return slot_reachable(text, languages, data, written, pieces or Pieces(), 3)


def slot_reachable(text: str, languages: tuple[str, ...], data: Data, written: set[str],
                   pieces: Pieces, depth: int) -> bool:
    """A slot text is a translation (or a regular or irregular form of one), a
    text the engine writes whole, or one built from such texts with the
    pieces the sources join to a slot."""
    for lang in languages:
        if text in data.translations[lang] or inflected_from(text, data.translations[lang], lang,
                                                             data.english_forms):
            return True
    if text in written or text.isdigit():  # a number is copied from the source
        return True
    if depth == 0 or " " not in text:
        return False

    def part(rest: str) -> bool:
        return bool(rest) and slot_reachable(rest, languages, data, written, pieces, depth - 1)

    if any(text.startswith(p) and part(text[len(p):]) for p in pieces.prefixes):
        return True
    if any(text.endswith(q) and part(text[:-len(q)]) for q in pieces.suffixes):
        return True
    for j in pieces.joints:
        at = text.find(j)
        while at > 0:
            if part(text[:at]) and part(text[at + len(j):]):
                return True
            at = text.find(j, at + 1)
    return False


def why_unreachable(kind: str, literal: str, languages: tuple[str, ...], data: Data,
                    written: set[str], pieces: Pieces) -> str:
    """The likely reason a literal the data cannot give stays so."""
    text = literal.strip().lower()
    if kind == "headword":
        return "an ending the rule joins to the word" if len(text) <= 2 else "no such headword"
    words = text.split()
    if len(words) > 1:
        if all(slot_reachable(w, languages, data, written, pieces, 0) for w in words):
            return "words of two slots that only a blank joins"
        return "a phrase no translation gives"
    if any(text in data.headwords[lang] for lang in languages):
        return "a source word left untranslated, which the data translates"
    return "a word no translation gives"


def written_texts(root: pathlib.Path, folders: list[str],
                  pieces: Pieces | None = None) -> set[str]:
    """The string literals of the sources that stand in no comparison: texts
    the engine writes into slots itself. With `pieces`, also collects the
    literals joined to other text with "+"."""
    texts: set[str] = set()
    for folder in folders:
        for path in sorted((root / folder).rglob("*.cpp")) + sorted((root / folder).rglob("*.inc")):
            source = path.read_text(encoding="utf-8")
            compared = {m.start() for m in re.finditer(r'[!=]=\s*u"', source)}
            for m in _ANY_STRING.finditer(source):
                before = source[max(0, m.start() - 4):m.start()]
                if any(p in compared for p in range(m.start() - 4, m.start())) or "==" in before:
                    continue
                text = unescape(m.group(1))
                if pieces is not None and _PENDING.search(source[max(0, m.start() - 24):m.start()]):
                    pieces.add(text + " ", True, False)  # written before the word's text
                elif pieces is not None:
                    pieces.add(text, bool(re.match(r"\s*\+(?![+=])", source[m.end():])),
                               bool(re.search(r"\+=?\s*$", source[max(0, m.start() - 8):m.start()])))
                for part in (text.strip().lower(),):
                    if part:
                        texts.add(part)
    return texts


def check(root: pathlib.Path, registry: str, data: Data, show_all: bool = False,
          out=sys.stdout) -> tuple[int, int]:
    """Prints the findings; returns (literals checked, unreachable)."""
    sources: dict[str, str] = {}
    pieces = Pieces()
    written = written_texts(root, ["driver", "english", "finnish", "fi_en", "en_fi", "text"],
                            pieces)
    if not data.english_forms:
        data.english_forms = english_forms(root)
    rows = []
    with open(registry, encoding="utf-8") as f:
        for line in f:
            procedure, number, place = line.rstrip("\n").split("\t")
            path, at = place.rsplit(":", 1)
            if path not in sources:
                file = root / path
                sources[path] = file.read_text(encoding="utf-8") if file.is_file() else ""
            test = rule_test(sources[path], int(at))
            for kind, literal in literals_of(test):
                ok = reachable(kind, literal, source_languages(path), data, written, pieces)
                rows.append((procedure, int(number), place, kind, literal, ok))
    seen = set()
    checked = unreachable = 0
    reasons: dict[str, int] = {}
    for procedure, number, place, kind, literal, ok in sorted(rows):
        key = (procedure, number, kind, literal)
        if key in seen:
            continue
        seen.add(key)
        checked += 1
        unreachable += not ok
        why = ""
        if not ok:
            why = why_unreachable(kind, literal, source_languages(place), data, written, pieces)
            reasons[why] = reasons.get(why, 0) + 1
        if show_all or not ok:
            state = "" if not show_all else ("reachable " if ok else "unreachable ")
            print(f'{state}{procedure}#{number} {place} {kind} "{literal}"' +
                  (f" ({why})" if why else ""), file=out)
    for why, count in sorted(reasons.items(), key=lambda x: (-x[1], x[0])):
        print(f"{count:5d} {why}", file=out)
    print(f"{checked} literals checked, {unreachable} the data cannot give", file=out)
    return checked, unreachable


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source_root")
    parser.add_argument("registry")
    parser.add_argument("data_dir")
    parser.add_argument("--all", action="store_true", help="print the reachable literals too")
    args = parser.parse_args(argv)
    check(pathlib.Path(args.source_root), args.registry, Data(args.data_dir), args.all)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
