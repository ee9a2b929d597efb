#!/usr/bin/env python3
"""Ranks the words of everyday language and shows the first reading the
built dictionaries give each, flagging the first readings that are likely
not the sense a phrase book would give first.

  first_readings.py FOLDER --lang fi|en [--text FILE]... [--everyday FILE]
      [--top 3000] [--flagged]
  first_readings.py FOLDER --lang fi|en --before OLDER_FOLDER

The ranking counts the base forms of the words of the texts (Finnish forms
through Voikko's analysis, English ones through WordNet's exception lists and
suffix rules) and gives every word of the hand-written everyday list
(everyday-fi.txt, everyday-en.txt beside this script) EVERYDAY_WEIGHT on top
of its count, so that the words of a phrase book rank among the frequent
words of the texts even where news text never uses them.

For each ranked word that is a headword, the line shows the first
translation of every reading (the first one is what a plain lookup gives)
and these flags:
  rare      the first translation is a rare word (English: its SCOWL size
            level; Finnish: how often the texts use it and whether the
            everyday list holds it) while another translation is common;
  label:X   the first translation stands only in senses that the bulk
            dictionary labels with a subject field X (chemistry, dialectal,
            archaic ...), while another translation stands in an unlabelled
            sense;
  noback    the other direction's dictionary does not give the headword for
            the first translation, but gives it first for a more common one;
  name      an everyday word whose first reading is a proper name;
  choice    a modifier whose noun reading, which the reading choice takes in
            many places (first word, after a noun, last word), is rare;
  noword    the first translation is no word of the target language's lists;
  class     the first translation of a verb reading is no verb, or that of a
            noun reading no noun, of the target language (English: WordNet's
            index, "toward" for suhtautua; Finnish: Voikko's word classes).
A headword of the hand-kept lexicon is marked "hand": its first reading was
chosen on purpose. Run it with /usr/bin/python3 (Voikko's bindings).
Output: tab-separated, one line per ranked word. With --before, the record
of changes instead: each headword of the everyday file of the hand-kept
lexicon (fi-en-everyday.txt, en-fi-everyday.txt) with its first reading and
readings in the older folder and in FOLDER.
"""

from __future__ import annotations

import argparse
import collections
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_dictionaries as bd  # noqa: E402
import read_dictionaries as rd  # noqa: E402

DEVSET = "/work/shared/devset"
EVERYDAY_WEIGHT = 20
SCOWL = "/usr/share/dict/scowl"
WORDNET = "/usr/share/wordnet"
# A first translation is rare from this level on when an alternative stands
# RARE_GAP levels lower (SCOWL levels: 10 and 20 the commonest words, 35 common,
# 50 the default dictionary, 70 and up rare; 100 for no word of the lists).
RARE_LEVEL = 35
RARE_GAP = 25
NO_WORD = 100
# Content classes whose first translations compete with the first reading.
CONTENT = {bd.NOUN, bd.VERB, bd.MODIFIER}
_WORD_RE = re.compile(r"[^\W\d_]+(?:[-'][^\W\d_]+)*")
# Words of a translation that say nothing about its commonness.
_SMALL = {"a", "an", "the", "to", "of", "in", "on", "at", "for", "with", "up", "out", "off",
          "be", "one's", "oneself", "someone", "something", "and", "or"}


def words_of(paths: list[str]):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                for w in _WORD_RE.findall(line):
                    yield w.lower()


# ---------------------------------------------------------------------------
# Base forms

class FinnishLemmas:
    def __init__(self) -> None:
        try:
            from libvoikko import Voikko
            self.voikko = Voikko("fi")
        except (ImportError, OSError):
            print("first_readings: no Voikko, Finnish forms are counted as they are",
                  file=sys.stderr)
            self.voikko = None
        self.cache: dict[str, str] = {}

    def lemma(self, form: str) -> str:
        if self.voikko is None:
            return form
        if form not in self.cache:
            analyses = self.voikko.analyze(form)
            base = analyses[0].get("BASEFORM", form).lower() if analyses else form
            self.cache[form] = base
        return self.cache[form]

    def has(self, classes: set[str], word: str) -> bool:
        """Whether one of Voikko's analyses of the word is of these word
        classes (teonsana, nimisana ...; "minen" for the nouns of action that
        Voikko gives as verb forms); true without Voikko."""
        if self.voikko is None:
            return True
        return any(a.get("CLASS") in classes or
                   ("minen" in classes and a.get("MOOD") == "MINEN-infinitive")
                   for a in self.voikko.analyze(word))

    def known(self, word: str) -> bool:
        return self.voikko is None or all(self.voikko.spell(w) for w in word.split())


class EnglishLemmas:
    """WordNet's morphology: the exception lists, then the suffix rules,
    accepting a base form that WordNet knows."""
    RULES = [("ies", "y"), ("ses", "s"), ("xes", "x"), ("ches", "ch"), ("shes", "sh"),
             ("es", "e"), ("s", ""), ("ied", "y"), ("ed", "e"), ("ed", ""), ("ing", "e"),
             ("ing", ""), ("er", ""), ("est", ""), ("er", "e"), ("est", "e")]

    def __init__(self, folder: str = WORDNET) -> None:
        self.lemmas: set[str] = set()
        self.exceptions: dict[str, str] = {}
        for pos in ("noun", "verb", "adj", "adv"):
            index = os.path.join(folder, "index." + pos)
            if os.path.isfile(index):
                with open(index, encoding="latin-1") as f:
                    self.lemmas.update(ln.split()[0] for ln in f if not ln.startswith(" "))
            exc = os.path.join(folder, pos + ".exc")
            if os.path.isfile(exc):
                with open(exc, encoding="latin-1") as f:
                    for ln in f:
                        parts = ln.split()
                        if len(parts) >= 2:
                            self.exceptions.setdefault(parts[0], parts[1])

    def has(self, pos: str, word: str) -> bool:
        """Whether WordNet's index of `pos` ("noun", "verb") holds the word or
        its base form."""
        if not hasattr(self, "by_pos"):
            self.by_pos: dict[str, set[str]] = {}
        if pos not in self.by_pos:
            index = os.path.join(WORDNET, "index." + pos)
            words: set[str] = set()
            if os.path.isfile(index):
                with open(index, encoding="latin-1") as f:
                    words = {ln.split()[0] for ln in f if not ln.startswith(" ")}
            self.by_pos[pos] = words
        words = self.by_pos[pos]
        if not words:
            return True
        w = word.lower().replace(" ", "_")
        return w in words or self.lemma(w) in words or w.split("_")[0] in words

    def lemma(self, form: str) -> str:
        if form in self.exceptions:
            return self.exceptions[form]
        if form in self.lemmas:
            return form
        for suffix, ending in self.RULES:
            if form.endswith(suffix) and len(form) > len(suffix) + 1:
                base = form[: -len(suffix)] + ending
                if base in self.lemmas:
                    return base
        return form


# ---------------------------------------------------------------------------
# Commonness of a translation

def scowl_levels(folder: str = SCOWL) -> dict[str, int]:
    """Lower-case word -> its smallest SCOWL size level (English, American
    and British spellings); empty when the scowl package is not installed."""
    levels: dict[str, int] = {}
    for path in glob.glob(os.path.join(folder, "*-words.*")):
        name = os.path.basename(path)
        if not name.split("-")[0] in ("english", "american", "british"):
            continue
        level = int(name.rsplit(".", 1)[1])
        with open(path, encoding="utf-8", errors="ignore") as f:
            for line in f:
                w = line.strip().lower()
                if w and levels.get(w, NO_WORD) > level:
                    levels[w] = level
    return levels


class EnglishCommonness:
    def __init__(self, everyday: set[str]) -> None:
        self.levels = scowl_levels()
        if not self.levels:
            print("first_readings: no SCOWL lists (apt-get install scowl): no rare flags",
                  file=sys.stderr)
        self.everyday = everyday

    def level(self, text: str) -> int:
        if not self.levels:
            return 0
        words = [w for w in re.split(r"[\s-]+", text.lower())
                 if w.strip(".,!?'") and w not in _SMALL] or ["the"]
        return max(0 if w in self.everyday else self.levels.get(w, self.levels.get(
            w.split("'")[0], NO_WORD)) for w in words)


class FinnishCommonness:
    """A Finnish word's level from how often the texts use it (its base
    form) and whether the everyday list holds it, on SCOWL's scale."""

    def __init__(self, counts: collections.Counter, everyday: set[str],
                 lemmas: FinnishLemmas) -> None:
        self.counts, self.everyday, self.lemmas = counts, everyday, lemmas

    def word_level(self, w: str) -> int:
        if w in self.everyday:
            return 10
        n = self.counts.get(self.lemmas.lemma(w), 0)
        if n >= 20:
            return 20
        if n >= 5:
            return 35
        if n >= 1:
            return 50
        return 70 if self.lemmas.known(w) else NO_WORD

    def level(self, text: str) -> int:
        words = [w for w in _WORD_RE.findall(text.lower())] or [""]
        return max(self.word_level(w) for w in words)


# ---------------------------------------------------------------------------
# The bulk dictionary's senses

def sense_labels(entries: list[bd.Entry], key_of) -> dict[str, dict[str, set[str]]]:
    """headword -> {translation: the labels of the senses that give it, ""
    for an unlabelled sense}."""
    labels: dict[str, dict[str, set[str]]] = {}
    for entry in entries:
        by_translation = labels.setdefault(key_of(entry.headword), {})
        for sense in entry.senses:
            for t in sense.translations:
                by_translation.setdefault(bd.unquestioned(t), set()).add(sense.label)
    return labels


def label_flag(translation: str, others: list[str], labels: dict[str, set[str]]) -> str:
    """"label:X" when the translation stands only in senses labelled X and
    another translation stands in an unlabelled one."""
    own = labels.get(translation)
    if not own or "" in own:
        return ""
    if not any("" in labels.get(t, set()) for t in others):
        return ""
    return "label:" + "/".join(sorted(own))


# ---------------------------------------------------------------------------

def summary(d: rd.Dictionary, key: str) -> tuple[str, str]:
    """The first reading ("translation {class}") and every reading's first
    translation ("class:translation ; ...") of a headword."""
    readings = [(cls, d.word_at(offsets[0])) for cls, offsets in d.readings(key)]
    if not readings:
        return "-", ""
    return (f"{readings[0][1]} {{{readings[0][0]}}}",
            " ; ".join(f"{cls}:{t}" for cls, t in readings))


# Words a verb translation may begin with before its verb ("be late", "get up").
_VERB_LEADS = {"be", "get", "to", "make", "take", "have", "go"}


def class_fits(lemmas, cls: int, translation: str) -> bool:
    """Whether a translation is a word of its reading's class: a verb
    reading's translation begins with a verb (English: or "be" and a word),
    a noun reading's translation ends in a noun (Finnish: a compound's last
    part is the noun Voikko finds)."""
    words = [w for w in re.split(r"\s+", translation.strip()) if w]
    if not words:
        return True
    if isinstance(lemmas, FinnishLemmas):
        if cls == bd.VERB:
            return any(lemmas.has({"teonsana"}, w) for w in words)
        if cls == bd.NOUN:
            # A Finnish adjective serves as a noun ("nuori": a young person).
            return lemmas.has({"nimisana", "nimisana_laatusana", "laatusana", "lyhenne",
                               "erisnimi", "minen"}, words[-1])
        return True
    if cls == bd.VERB:
        if words[0].lower() in _VERB_LEADS and len(words) > 1:
            return True
        return lemmas.has("verb", words[0])
    if cls == bd.NOUN:
        return lemmas.has("noun", words[-1]) or lemmas.has("noun", translation)
    return True


def print_changes(before: str, after: str, core: str, lang: str) -> int:
    """The record of what the everyday file of the hand-kept lexicon changed:
    each of its headwords with its first reading and readings in the older
    folder and in the newer one."""
    name = bd.CORE_FILES[lang][1]
    keys = bd.read_core_lexicon(os.path.join(core, name), lang == "en")
    old, new = rd.open_pair(before, lang), rd.open_pair(after, lang)
    print("# lang\theadword\told first reading\tnew first reading\told readings\tnew readings")
    for key in keys:
        (old_first, old_all), (new_first, new_all) = summary(old, key), summary(new, key)
        print("\t".join([lang, key, old_first, new_first, old_all, new_all]))
    return 0


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder", help="the program's folder with the built files")
    parser.add_argument("--lang", choices=("fi", "en"), required=True, help="source language")
    parser.add_argument("--text", action="append", default=[],
                        help="texts to count (default: the development set of the language)")
    parser.add_argument("--everyday", default="", help="the everyday word list")
    parser.add_argument("--freedict", default="/usr/share/dictd")
    parser.add_argument("--core", default=os.path.join(HERE, "..", "..", "data", "core-lexicon"))
    parser.add_argument("--top", type=int, default=3000)
    parser.add_argument("--flagged", action="store_true", help="print only flagged lines")
    parser.add_argument("--before", default="",
                        help="an older program folder: print the record of changes instead")
    args = parser.parse_args(argv)
    if args.before:
        return print_changes(args.before, args.folder, args.core, args.lang)

    lang, target = args.lang, "en" if args.lang == "fi" else "fi"
    texts = args.text or sorted(glob.glob(os.path.join(DEVSET, f"news-*.{lang}")))
    target_texts = sorted(glob.glob(os.path.join(DEVSET, f"news-*.{target}")))
    everyday_path = args.everyday or os.path.join(HERE, f"everyday-{lang}.txt")
    everyday = {w.lower() for _, w in bd.data_lines(everyday_path)}
    target_everyday = {w.lower() for _, w in bd.data_lines(os.path.join(HERE, f"everyday-{target}.txt"))}

    fi_lemmas = FinnishLemmas()
    en_lemmas = EnglishLemmas()
    source_lemmas = fi_lemmas if lang == "fi" else en_lemmas
    counts = collections.Counter(source_lemmas.lemma(w) for w in words_of(texts))
    if lang == "fi":
        common = EnglishCommonness(target_everyday)
    else:
        fi_counts = collections.Counter(fi_lemmas.lemma(w) for w in words_of(target_texts))
        common = FinnishCommonness(fi_counts, target_everyday, fi_lemmas)

    fi_entries = bd.read_dictd(args.freedict, "freedict-fin-eng")
    en_entries = bd.read_dictd(args.freedict, "freedict-eng-fin")
    if lang == "fi":
        labels = sense_labels(fi_entries, bd.finnish_key)
        back = bd.translation_map(en_entries, bd.english_key)  # English -> its Finnish
        back_key = bd.english_key
    else:
        labels = sense_labels(en_entries, bd.english_key)
        back = bd.translation_map(fi_entries, bd.finnish_key)
        back_key = bd.finnish_key
    hand = set(bd.read_core_files(args.core, lang))

    d = rd.open_pair(args.folder, lang)
    scores = collections.Counter(counts)
    for w in everyday:
        scores[w] += EVERYDAY_WEIGHT
    print("# rank\tscore\tcount\teveryday\theadword\tfirst reading\tall readings\thand\tflags")
    for rank, (word, score) in enumerate(scores.most_common(args.top), 1):
        key = bd.english_key(word) if lang == "en" else word
        readings = [(cls, [d.word_at(o) for o in offsets]) for cls, offsets in d.readings(key)]
        if not readings:
            line = [str(rank), str(score), str(counts[word]), "*" if word in everyday else "",
                    word, "-", "", "", "noentry"]
            if not args.flagged:
                print("\t".join(line))
            continue
        first_cls, first_ts = readings[0]
        first = first_ts[0]
        others = first_ts[1:] + [ts[0] for cls, ts in readings[1:] if cls in CONTENT]
        flags = []
        level = common.level(first)
        best = min((common.level(t) for t in others), default=NO_WORD)
        if first_cls == bd.NAME:
            pass  # a name is no word of the lists
        elif level >= RARE_LEVEL and level - best >= RARE_GAP:
            flags.append(f"rare({level}>{best})")
        elif level >= NO_WORD:
            flags.append("noword")
        flag = label_flag(first, others, labels.get(key, {}))
        if flag:
            flags.append(flag)
        # The other dictionary is far from complete (doctor: tohtori only), so
        # only a more common alternative that it maps back first counts.
        if key not in back.get(back_key(first), {}) and any(
                back.get(back_key(t), {}).get(key) == 0 and common.level(t) < level
                for t in others):
            flags.append("noback")
        if first_cls == bd.NAME and word in everyday:
            flags.append("name")
        # The reading choice takes the noun reading of a modifier as the
        # first word, after a noun and at the end of a sentence.
        noun = next((ts[0] for cls, ts in readings[1:] if cls == bd.NOUN), None)
        if first_cls == bd.MODIFIER and noun and common.level(noun) - level >= RARE_GAP:
            flags.append(f"choice({common.level(noun)}>{level})")
        if not class_fits(en_lemmas if lang == "fi" else fi_lemmas, first_cls, first):
            flags.append("class")
        if args.flagged and not flags:
            continue
        every = " ; ".join(f"{cls}:" + "|".join(ts) for cls, ts in readings)
        print("\t".join([str(rank), str(score), str(counts[word]), "*" if word in everyday else "",
                         word, f"{first} {{{first_cls}}}", every, "hand" if key in hand else "",
                         " ".join(flags)]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
