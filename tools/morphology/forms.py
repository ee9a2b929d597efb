"""Confirmed principal forms of the base words (cached between runs)."""

import json
import multiprocessing
import os

import finmorph
import voikko_check

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.path.join(HERE, "inputs")
NOUN_BASES = ["valo", "arvelu", "autio", "risti", "paperi", "kalsium", "lovi",
              "nalle", "kala", "koira", "apaja", "kulkija", "karahka", "hame",
              "kamee", "vapaa", "pii", "suo", "nainen", "vastaus", "kalleus",
              "vieras", "uistin", "sisin", "suurempi", "onneton", "sisar",
              "kuollut", "ohut", "huuli", "susi", "askel"]
VERB_BASES = ["punoa", "aavistaa", "kanavoida", "salata", "katsella",
              "haluta", "aleta", "valita", "kaivaa", "nähdä"]


def load_lemmas():
    nouns, verbs = {}, {}
    with open(os.path.join(INPUTS, "lemmas.tsv"), encoding="utf-8") as f:
        for line in f:
            word, pos, cls = line.rstrip("\n").split("\t")
            (verbs if pos == "verb" else nouns).setdefault(word, cls)
    return nouns, verbs


def load_frequent(kind, limit):
    out = []
    with open(os.path.join(INPUTS, "frequent.tsv"), encoding="utf-8") as f:
        for line in f:
            _, lemma, pos = line.rstrip("\n").split("\t")
            if (pos == "verb") == (kind == "verb") and lemma not in out:
                out.append(lemma)
            if len(out) >= limit:
                break
    return out


def class_for(lemma, vocab):
    """The inflection class of a word, or of the longest known word that
    ends it (the last part of a compound)."""
    if lemma in vocab:
        return vocab[lemma]
    for i in range(1, len(lemma) - 2):
        if lemma[i:] in vocab:
            return vocab[lemma[i:]]
    return None


def harmony_of(lemma, vocab):
    """Back harmony (True) or front (False), decided by the word's last
    part when a known word ends it: "kaksinpeli" is front like "peli"."""
    for i in range(1, len(lemma) - 3):
        part = lemma[i:]
        if part in vocab:
            for ch in reversed(part):
                if ch in "aou":
                    return True
                if ch in "äöy":
                    return False
            return False
    return finmorph.is_back(lemma)


def _confirm(kind, lemma, cls, vocab=None):
    gen = finmorph.noun_candidates if kind == "noun" else finmorph.verb_candidates
    ok = voikko_check.noun_form_ok if kind == "noun" else voikko_check.verb_form_ok
    names = finmorph.NOUN_FORMS if kind == "noun" else finmorph.VERB_FORMS
    bases = NOUN_BASES if kind == "noun" else VERB_BASES
    result = {}
    tried = [cls] if cls else []
    back = harmony_of(lemma, vocab) if vocab else None
    own = gen(lemma, cls, back) if cls else {n: [] for n in names}
    for n in names:
        for cand in own[n]:
            if ok(lemma, n, cand):
                result[n] = cand
                break
    if len(result) < len(names):
        avs = [cls.partition("-")[2]] if cls else ["", "av1", "av2"]
        for base, av in ((b, a) for a in avs for b in bases):
            alt = base + ("-" + av if av else "")
            if alt in tried:
                continue
            other = gen(lemma, alt, back)
            for n in names:
                if n in result:
                    continue
                for cand in other[n]:
                    if ok(lemma, n, cand):
                        result[n] = cand
                        break
            if len(result) == len(names):
                break
    if kind == "noun" and "stem_pl" in result:
        # Prefer an illative plural from which the plural stem follows by
        # dropping "hin" or the last two letters ("huoneihin" rather than
        # "huoneisiin"): the program derives the plural stem that way.
        want = result["stem_pl"]
        for cand in own["ill_pl"]:
            derived = cand[:-3] if cand.endswith("hin") else cand[:-2]
            if derived == want and ok(lemma, "ill_pl", cand):
                result["ill_pl"] = cand
                break
    return result


_VOCAB = {}


def _work(args):
    kind, lemma, cls = args
    return lemma, _confirm(kind, lemma, cls, _VOCAB.get(kind))


def confirmed_forms(kind, words, vocab, cache_name, jobs=3):
    """Map lemma -> {form name: confirmed form}; only complete paradigms."""
    cache_path = os.path.join("/tmp", "kelvor-morph-" + cache_name + ".json")
    cache = {}
    if os.path.exists(cache_path):
        with open(cache_path, encoding="utf-8") as f:
            cache = json.load(f)
    todo = [(kind, w, class_for(w, vocab)) for w in words if w not in cache]
    _VOCAB[kind] = vocab  # inherited by the worker processes
    if todo:
        with multiprocessing.Pool(jobs) as pool:
            for lemma, res in pool.imap_unordered(_work, todo, chunksize=64):
                cache[lemma] = res
        with open(cache_path, "w", encoding="utf-8") as f:
            json.dump(cache, f, ensure_ascii=False)
    return {w: cache[w] for w in words}
