#!/usr/bin/env python3
"""Gives `FirstWord` and `CutFirstWord` (state/slot_words.h) the one-word
answer of `SplitFirstWord`: a one-word text is its own first word, with
nothing after it. Before, `FirstWord("house")` was "" and
`CutFirstWord("house")` was "house". `HasFirstWord` (the text has a blank)
becomes `HasBlank` (core/ustr.h), which the English word forms defined again
for themselves.

The new definitions are written by hand. This rewrites the uses: every
`HasFirstWord(` becomes `HasBlank(`, the word forms' own `HasBlank` goes,
and at the tests that met a one-word slot on real text (found by an
instrumented run over both development texts and all golden inputs) the
one-word case is written out, so that a list test on the first word stays
false there, as a one-word slot has no "first word and its blank":

  RuleLink3#1208 (the first word held before the possession rules)
  RuleChainHead#1502, RuleChainHead#90030, RuleChainHead#90096
  RuleLink6#90002, PreprocessWordFinnishLookup#90101
  the infinitive test of RuleLink3#90003, #90027, #533 and #120
  the article test of the illative's word and the "do" test before it
    (chain head, no identity), and "to" after the conditional "like"
    (the act of RuleChainHead#90011)
  the act of PlaceNounModifier#118 (met by its own test, not by real text)

`FiniteVerbTranslation`, `OpensWithFiniteBe` and RuleLink17#727 give the
same answers under both meanings and are left as they are (the first is
written without the old one-word workaround).

Run from the top of a checkout: tools/refactor/first_word_one_word.py [--dry-run]
It can be run again, and on a tree that changed since: it rewrites whatever
old spelling it finds, and a tree already rewritten is left as it is.
"""
import pathlib
import re
import sys

from tree_sources import sources


# (file, old text, new text): the one-word case written out.
ONE_WORD_CASES = [
    ("fi_en/link3/link3_closing_rules.cpp",
     "  const std::u16string first_word = FirstWord(Cur(s));",
     "  const std::u16string first_word = HasBlank(Cur(s)) ? FirstWord(Cur(s)) : std::u16string();"),
    ("fi_en/chain/chain_head_participles_negation.cpp",
     "        !IsEntryOf(u\" to not \", FirstWord(Cur(s))))",
     "        !(HasBlank(Cur(s)) && IsEntryOf(u\" to not \", FirstWord(Cur(s)))))"),
    ("fi_en/chain/chain_head_participles_negation.cpp",
     "return s.CurrentClass == kClassOther && IsEntryOf(kDeterminers, FirstWord(Cur(s)));",
     "return s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&\n"
     "                    IsEntryOf(kDeterminers, FirstWord(Cur(s)));"),
    ("fi_en/link6/link6_name_date_rules.cpp",
     "                  IsEntryOf(s.CasePrepositions, FirstWord(Cur(s))));",
     "                  (HasBlank(Cur(s)) && IsEntryOf(s.CasePrepositions, FirstWord(Cur(s)))));"),
    ("fi_en/link3/link3_steps.h",
     "         !InWordList(kSubjectPronouns, FirstWord(Cur(s))) && !FiniteVerbTranslation(Cur(s));",
     "         !(HasBlank(Cur(s)) && InWordList(kSubjectPronouns, FirstWord(Cur(s)))) &&\n"
     "         !FiniteVerbTranslation(Cur(s));"),
    ("fi_en/chain/chain_head_names_genitives.cpp",
     "                 IsEntryOf(u\" in at on \", FirstWord(Cur(s)))));",
     "                 HasBlank(Cur(s)) && IsEntryOf(u\" in at on \", FirstWord(Cur(s)))));"),
    ("fi_en/chain/chain_head_place_phrases.cpp",
     "          !IsEntryOf(u\" the a an this that these those my your his her its our their \", "
     "FirstWord(Lower(Cur(s)))))",
     "          !(HasBlank(Cur(s)) && IsEntryOf(u\" the a an this that these those my your his her its our \"\n"
     "                                          u\"their \", FirstWord(Lower(Cur(s))))))"),
    ("fi_en/chain/chain_head_place_phrases.cpp",
     "        IsEntryOf(u\" do does did \", FirstWord(Lower(s.slotAt(s.TargetIndex - 4))))));",
     "        HasBlank(s.slotAt(s.TargetIndex - 4)) &&\n"
     "        IsEntryOf(u\" do does did \", FirstWord(Lower(s.slotAt(s.TargetIndex - 4))))));"),
    ("fi_en/chain/chain_head_place_phrases.cpp",
     "               !IsEntryOf(u\" this that these those the \", FirstWord(Lower(Cur(s))));",
     "               !(HasBlank(Cur(s)) && IsEntryOf(u\" this that these those the \", FirstWord(Lower(Cur(s)))));"),
    ("driver/dispatcher/finnish_lookup.cpp",
     "         IsEntryOf(s.CasePrepositions, fien::FirstWord(s.slot(0)));",
     "         (HasBlank(s.slot(0)) && IsEntryOf(s.CasePrepositions, FirstWord(s.slot(0))));"),
    # Met by a test of its own: a one-word previous slot takes the
    # preposition in front of its whole text.
    ("fi_en/helpers/place_noun_modifier_middle.cpp",
     "    s.setSlot(-2, FirstWordWithBlank(Cur(s)) + CutFirstWord(s.slot(-2)));",
     "    s.setSlot(-2, FirstWordWithBlank(Cur(s)) +\n"
     "                      (HasBlank(s.slot(-2)) ? CutFirstWord(s.slot(-2)) : s.slot(-2)));"),
    # The same answer under both meanings, without the old workaround.
    ("fi_en/chain/link_actions.h",
     "  const std::u16string first = HasFirstWord(text) ? FirstWord(text) : std::u16string(text);\n"
     "  const std::u16string rest = CutFirstWord(text);\n"
     "  const std::u16string second = HasFirstWord(rest) ? FirstWord(rest) : rest;\n",
     "  const std::u16string first = FirstWord(text);\n"
     "  const std::u16string second = FirstWord(CutFirstWord(text));\n"),
]
WORD_FORMS_HAS_BLANK = 'inline bool HasBlank(std::u16string_view t) { return Contains(t, u" "); }\n'


def main(argv):
    dry = "--dry-run" in argv
    root = pathlib.Path.cwd()
    words = (root / "state/slot_words.h").read_text(encoding="utf-8")
    if "return p > 0 ? Left(t, p - 1) : std::u16string(t);" not in words:
        print("state/slot_words.h has not the new FirstWord: apply the hand-written commit that defines it first")
        return 1
    changed, counts = {}, {}
    for rel, path in sources(root):
        text = path.read_text(encoding="utf-8")
        new = text
        for file, old, one_word in ONE_WORD_CASES:
            if rel == file and old in new and one_word not in new:
                new = new.replace(old, one_word)
                counts["one-word cases written out"] = counts.get("one-word cases written out", 0) + 1
        if rel == "wordforms/english/word_form_text.h" and WORD_FORMS_HAS_BLANK in new:
            new = new.replace(WORD_FORMS_HAS_BLANK, "")
            counts["definitions removed"] = counts.get("definitions removed", 0) + 1
        new, n = re.subn(r"(?<![\w.:])(?:fien::)?HasFirstWord\(", "HasBlank(", new)
        counts["HasFirstWord"] = counts.get("HasFirstWord", 0) + n
        if new != text:
            changed[rel] = new
    if not dry:
        for rel, text in changed.items():
            (root / rel).write_text(text, encoding="utf-8")
    for name in sorted(counts):
        print("%s: %d" % (name, counts[name]))
    print("files changed: %d" % len(changed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
