#!/usr/bin/env python3
"""Makes `SplitFirstWord(text)` the one way to split a slot's text at its
first blank.

Before, three spellings did it: `enfi::SplitAtFirstBlank` (a `SplitWord`
with `first` and `rest`), `enfi::SplitFirstWord` (a `FirstWordSplit` with
`word` and `rest`) and the English word forms' own `FirstWord` (the first
word, the whole text when it has no blank), which differed from
`FirstWord` of state/slot_words.h ("" when there is no blank) under the same
name. All three give the same texts. The one `SplitFirstWord` (and its
`FirstWordSplit`) stands in core/ustr.h, written by hand; this rewrites the
uses of the others and removes them. Nothing changes in what any rule does.

Run from the top of a checkout: tools/refactor/one_first_word_split.py [--dry-run]
It can be run again, and on a tree that changed since: it rewrites whatever
old spelling it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver", "tools", "tests", "bench", "fuzz", "app"]
SKIP = {"tools/refactor"}

REMOVE = {
    "en_fi/cascade/slot_words.h": [
        '''// A slot's text split at its first blank: the first word, and the rest (a
// blank and everything after it, or "" for one word).
struct SplitWord {
  std::u16string first;
  std::u16string rest;
};
inline SplitWord SplitAtFirstBlank(std::u16string_view text) {
  const long blank = Find(text, u" ");
  if (blank == 0) return {std::u16string(text), u""};
  return {Left(text, blank - 1), Mid(text, blank)};
}

'''],
    "en_fi/helpers/slot_forms.h": [
        '''// A slot's first word and the rest behind it: the text from the first blank
// on, with that blank ("" when the slot holds one word).
struct FirstWordSplit {
  std::u16string word;
  std::u16string rest;
};
FirstWordSplit SplitFirstWord(std::u16string_view text);
'''],
    "en_fi/helpers/slot_forms.cpp": [
        '''FirstWordSplit SplitFirstWord(std::u16string_view text) {
  const long blank = Find(text, u" ");
  if (blank <= 0) return {std::u16string(text), {}};
  return {Left(text, blank - 1), Mid(text, blank)};
}

'''],
    "wordforms/english/word_form_text.h": [
        '''// The text before the first blank (the whole text when it has none).
inline std::u16string FirstWord(std::u16string_view t) {
  long p = Find(t, u" ");
  return p == 0 ? std::u16string(t) : Left(t, p - 1);
}
'''],
}
# `FirstWord` meant the word forms' own (the whole text when it has no
# blank) in the English word forms, which do not see the Finnish-to-English
# `FirstWord` ("" when there is no blank).
WORD_FORMS = "wordforms/"


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and path.is_file() and not any(rel.startswith(s) for s in SKIP):
                yield rel, path


def closing(text, open_at):
    depth = 0
    for k in range(open_at, len(text)):
        depth += {"(": 1, ")": -1}.get(text[k], 0)
        if depth == 0:
            return k
    raise ValueError("unbalanced")


def rewrite_first_word_calls(text, qualified=False):
    """FirstWord(x) (or, with qualified, wordforms::FirstWord(x)) -> SplitFirstWord(x).word."""
    out, at, n = [], 0, 0
    pattern = r"(?<![\w.:])wordforms::FirstWord\(" if qualified else r"(?<![\w.:])FirstWord\("
    for m in re.finditer(pattern, text):
        if m.start() < at:
            continue
        end = closing(text, m.end() - 1)
        out.append(text[at:m.start()] + "SplitFirstWord(" + text[m.end():end] + ").word")
        at, n = end + 1, n + 1
    out.append(text[at:])
    return "".join(out), n


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    changed, counts = {}, {}

    def text_of(rel):
        return changed.get(rel) or (root / rel).read_text(encoding="utf-8")

    if "inline FirstWordSplit SplitFirstWord(" not in text_of("core/ustr.h"):
        print("core/ustr.h has no SplitFirstWord: apply the hand-written commit that defines it first")
        return 1
    for rel, blocks in REMOVE.items():
        text = text_of(rel)
        for block in blocks:
            if block in text:
                text = text.replace(block, "")
                counts["definitions removed"] = counts.get("definitions removed", 0) + 1
        changed[rel] = text
    for rel, _ in sources(root):
        # Elsewhere the word forms' own split is only reached qualified.
        text, n = rewrite_first_word_calls(text_of(rel), qualified=True)
        if n:
            changed[rel] = text
            counts["wordforms::FirstWord"] = counts.get("wordforms::FirstWord", 0) + n
        if not rel.startswith(WORD_FORMS) or '#include "state/slot_words.h"' in text_of(rel):
            continue
        text, n = rewrite_first_word_calls(text_of(rel))
        if n:
            changed[rel] = text
            counts["wordforms FirstWord"] = counts.get("wordforms FirstWord", 0) + n
    for rel, path in sources(root):
        text = text_of(rel)
        new = text
        names = re.findall(r"\bSplitWord (\w+) =", new)
        for name in names:
            new = re.sub(r"\b%s\.first\b" % name, "%s.word" % name, new)
        new, n1 = re.subn(r"SplitAtFirstBlank(\([^()]*(?:\([^()]*\)[^()]*)*\))\.first\b",
                          r"SplitFirstWord\1.word", new)
        new, n2 = re.subn(r"\bSplitAtFirstBlank\(", "SplitFirstWord(", new)
        new, n3 = re.subn(r"\bSplitWord\b(?= \w+ =)", "FirstWordSplit", new)
        if n1 + n2:
            counts["SplitAtFirstBlank"] = counts.get("SplitAtFirstBlank", 0) + n1 + n2
        if new != text:
            changed[rel] = new
    changed = {rel: t for rel, t in changed.items() if t != (root / rel).read_text(encoding="utf-8")}
    if not dry:
        for rel, text in changed.items():
            (root / rel).write_text(text, encoding="utf-8")
    for name in sorted(counts):
        print("%s: %d" % (name, counts[name]))
    left = [rel for rel, p in sources(root)
            if re.search(r"\bSplitAtFirstBlank\b|\bSplitWord\b", text_of(rel))]
    for rel in left:
        print("left as it is: %s" % rel)
    print("files changed: %d" % len(changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
