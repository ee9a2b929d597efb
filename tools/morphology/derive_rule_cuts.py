#!/usr/bin/python3
"""Derive the cut count each noun override rule's endings were written for,
measure the rules, and write the generator's rule table.

  derive_rule_cuts.py [--write]

For every rule with fixed endings (override_rules.py) it takes the
vocabulary words the rule fires on (inputs/lemmas.tsv and the frequent
words; the word itself for a whole-word rule) and tries every cut count:
the cut whose forms libvoikko reads right most often is the cut the
endings were written for.  Then it measures, over the 5,000 most frequent
nouns and adjectives, the share of words whose nine forms are right with
the tables alone, with the rules as written, and with the rules re-based;
and it leaves out every rule slot whose ending still does harm (re-based,
the slot's forms are right less often with it than without it, over the
frequent words and the vocabulary words it fires on).

With --write it writes wordforms/finnish/noun_override_table.h.
"""

import os
import shutil
import subprocess
import sys

import finmorph
import forms as formsmod
import override_rules
import paradigm_sim
import sections
import voikko_check

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RULES = override_rules.NOUN_RULES
SAMPLE = 40
OUT = os.path.join(REPO, "wordforms", "finnish", "noun_override_table.h")


def vocabulary():
    words = []
    with open(os.path.join(HERE, "inputs", "lemmas.tsv"), encoding="utf-8") as f:
        for line in f:
            w, pos, _ = line.rstrip("\n").split("\t")
            if pos != "verb":
                words.append(w)
    return words


def matching(rule, vocab, frequent):
    test = rule[1]
    if test[0] in ("exact", "lower"):
        return [test[1]]
    hits = [w for w in frequent if paradigm_sim.rule_hits(test, w)]
    hits += [w for w in vocab if paradigm_sim.rule_hits(test, w) and w not in hits]
    return hits[:SAMPLE]


def slot_ok(word, k, form):
    return voikko_check.noun_form_ok(word, finmorph.NOUN_FORMS[k - 1], form)


def derive_cut(rule, words):
    """(best cut, right forms at it, forms tried per cut) or None."""
    best = None
    for r in range(1, 9):
        right = tried = 0
        for w in words:
            if len(w) < r:
                continue
            endings = paradigm_sim.rule_endings(rule[2], w)
            for k, e in endings.items():
                tried += 1
                right += slot_ok(w, k, w[:len(w) - r] + e)
        if tried and (best is None or right > best[1]):
            best = (r, right, tried)
    return best


def _common(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def cut_by_spelling(rule):
    """For a rule no vocabulary word confirms: the cut whose replaced
    letters its endings repeat best (the endings of "viisi" begin with
    "ii": they replace "iisi")."""
    key = rule[1][1]
    key = key[0] if isinstance(key, tuple) else key
    endings = paradigm_sim.rule_endings(rule[2], key)
    best, best_score = None, 0
    for r in range(1, len(key) + 1):
        tail = key[len(key) - r:]
        got = sum(_common(e, tail) for e in endings.values())
        if got and got >= best_score:
            best, best_score = r, got
    return best


def score(words, tables, cuts=None, skip=frozenset(), rules=RULES):
    all9 = 0
    per = [0] * 10
    for w in words:
        got = paradigm_sim.noun_forms(w, tables, rules, cuts, skip) if rules is not None \
            else paradigm_sim.noun_forms(w, tables)
        oks = [got is not None and slot_ok(w, k, got[k - 1]) for k in range(1, 10)]
        for k in range(1, 10):
            per[k] += oks[k - 1]
        all9 += all(oks)
    return all9, per


def slot_right(w, tables, cuts, skip, k):
    got = paradigm_sim.noun_forms(w, tables, RULES, cuts, skip)
    return got is not None and slot_ok(w, k, got[k - 1])


def harmful_slots(tables, cuts, frequent, vocab):
    """(rule index, slot) pairs whose ending makes the slot wrong more often
    than right, judged on the words the rule fires on; found greedily."""
    skip = set()
    for i, rule in enumerate(RULES):
        endings = rule[2]
        if not isinstance(endings, dict) and endings[0] != "harmony":
            # a rule that changes letters of the slots: kept when the words
            # it fires on have more right forms with it than without it
            words = [w for w in frequent if paradigm_sim.rule_hits(rule[1], w)]
            with_it = sum(slot_right(w, tables, cuts, frozenset(skip), k)
                          for w in words for k in range(1, 10))
            without = sum(slot_right(w, tables, cuts, frozenset(skip | {(i, 0)}), k)
                          for w in words for k in range(1, 10))
            if without > with_it:
                skip.add((i, 0))
            continue
        words = [w for w in frequent if paradigm_sim.rule_hits(rule[1], w)]
        words += [w for w in matching(rule, vocab, []) if w not in words]
        if rule[1][0] in ("exact", "lower"):
            words = [rule[1][1]]
        slots = endings.keys() if isinstance(endings, dict) else (4, 7)
        for k in slots:
            with_it = sum(slot_right(w, tables, cuts, frozenset(skip), k) for w in words)
            without = sum(slot_right(w, tables, cuts, frozenset(skip | {(i, k)}), k) for w in words)
            if without > with_it:
                skip.add((i, k))
    return skip


def cpp_string(text):
    return 'u"' + text + '"'


TEST_KIND = {"end": "kEnds", "exact": "kWordIs", "lower": "kLowerWordIs"}


def write_table(cuts, skip, notes):
    lines = [
        "// Generated by tools/morphology/derive_rule_cuts.py from",
        "// tools/morphology/override_rules.py; do not edit by hand.",
        "//",
        "// The noun override rules of the paradigm generator, in the order they",
        "// run. `cut` is the number of final letters the rule's endings were",
        "// written to replace, derived from the forms libvoikko accepts; the",
        "// generator moves the endings onto the cut count in force. Endings that",
        "// made the forms of the words they fire on worse are left out.",
        "#pragma once",
        "",
        '#include "wordforms/finnish/noun_override_rule.h"',
        "",
        "namespace kelvor::paradigm {",
        "",
        "inline constexpr NounOverrideRule kNounOverrideRules[] = {",
    ]
    for i, (num, test, action, set_cut, flags) in enumerate(RULES):
        kind = TEST_KIND[test[0]]
        keys = test[1] if isinstance(test[1], tuple) else (test[1],)
        key2 = cpp_string(keys[1]) if len(keys) > 1 else 'u""'
        if isinstance(action, dict) or action[0] == "harmony":
            act = "kStore" if isinstance(action, dict) else "kHarmony"
            pairs = action.items() if isinstance(action, dict) else ()
            ends = ['u""'] * 10
            for k, e in pairs:
                if (i, k) not in skip:
                    ends[k] = cpp_string(e)
            if isinstance(action, dict) and all((i, k) in skip for k in action):
                notes.append("rule %d left out: every ending did harm" % num)
                continue
            if not isinstance(action, dict) and (i, 4) in skip and (i, 7) in skip:
                notes.append("rule %d left out: it did harm" % num)
                continue
        else:
            if (i, 0) in skip:
                notes.append("rule %d left out: it did harm" % num)
                continue
            act = {"first_a": "kFirstA", "mpi": "kMpiStems", "dan": "kDanStem"}.get(action[0])
            if action[0] == "repair":
                act = "kRepairLinen" if action[1] == 3 else "kRepairNen"
            ends = ['u""'] * 10
        cut = cuts.get(i) or 0
        fl = []
        if "not_found" in flags:
            fl.append("kIfNotFound")
        if "mark_found" in flags:
            fl.append("kMarkFound")
        flag_text = " | ".join(fl) if fl else "0"
        lines.append("    {%d, %s, %s, %s, %s, %d, %s,\n     {%s}}," % (
            num, kind, cpp_string(keys[0]), key2, act, cut, flag_text, ", ".join(ends[1:])))
    lines += ["};", "", "}  // namespace kelvor::paradigm", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    # the project's layout, so that a table written again differs only where
    # the rules do
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", OUT], check=False)


def main():
    if not voikko_check.available():
        print("libvoikko is not installed; nothing derived")
        return
    tables = sections.load(os.path.join(REPO, "data", "morphology")).noun_tables()
    frequent = formsmod.load_frequent("noun", 5000)
    vocab = vocabulary()
    cuts, notes = {}, []
    for i, rule in enumerate(RULES):
        if not (isinstance(rule[2], dict) or rule[2][0] == "harmony"):
            continue
        words = matching(rule, vocab, frequent)
        got = derive_cut(rule, words) if words else None
        if got and got[1]:
            cuts[i] = got[0]
            if rule[3] is not None and rule[3] != got[0]:
                notes.append("rule %d sets cut %d; its endings fit cut %d" % (rule[0], rule[3], got[0]))
        else:
            cuts[i] = rule[3] if rule[3] is not None else cut_by_spelling(rule)
            notes.append("rule %d: no word it fires on gives a right form at any cut%s; cut %s by its spelling" % (
                rule[0], "" if not words else " (%d words)" % len(words), cuts[i]))
    print("spelling agrees with libvoikko on %d of %d rules" % (
        sum(1 for i in cuts if cut_by_spelling(RULES[i]) == cuts[i]), len(cuts)))
    n = len(frequent)
    for name, kw in (("tables alone", dict(rules=None)),
                     ("rules as written", dict()),
                     ("rules re-based", dict(cuts=cuts))):
        all9, per = score(frequent, tables, **kw)
        print("%-18s all nine right %d (%.1f%%); per slot %s" % (
            name, all9, 100.0 * all9 / n, " ".join("%.1f" % (100.0 * per[k] / n) for k in range(1, 10))))
    skip = harmful_slots(tables, cuts, frequent, vocab)
    all9, per = score(frequent, tables, cuts=cuts, skip=frozenset(skip))
    print("%-18s all nine right %d (%.1f%%); per slot %s" % (
        "harmful left out", all9, 100.0 * all9 / n,
        " ".join("%.1f" % (100.0 * per[k] / n) for k in range(1, 10))))
    for i, k in sorted(x for x in skip if x[1]):
        notes.append("rule %d slot %d %r left out" % (RULES[i][0], k,
                                                       paradigm_sim.rule_endings(RULES[i][2], "a").get(k)))
    if "--write" in sys.argv:
        write_table(cuts, skip, notes)
    for note in notes:
        print(note)
    for i, rule in enumerate(RULES):
        if i in cuts:
            print("cut %d: rule %d %s" % (cuts[i] or 0, rule[0], rule[1][1]))


if __name__ == "__main__":
    main()
