#!/usr/bin/python3
"""Measure the morphology tables against libvoikko.

  evaluate.py [DATA_DIR] [NOUN_COUNT] [VERB_COUNT]

For the most frequent nouns and adjectives (inputs/frequent.tsv) builds the
nine principal forms as the generator does from the tables (paradigm_sim.py),
then again with the generator's noun override rules (its generated rule
table, wordforms/finnish/noun_override_table.h),
and counts the words whose forms libvoikko reads as that lemma in that case
and number; the same for the most frequent verbs and their seven forms.
"""

import os
import sys

import finmorph
import forms as formsmod
import paradigm_sim
import sections
import voikko_check

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
TABLE_SLOTS = (0, 1, 3, 6, 7, 8)   # slots a row sets and nothing derives
RULE_TABLE = os.path.join(REPO, "wordforms", "finnish", "noun_override_table.h")


def passive_participle_ok(lemma, form):
    for a in voikko_check.analyse(form):
        d = dict(a)
        if d.get("PARTICIPLE") == "past_passive" and d.get("NUMBER") == "singular" \
                and d.get("SIJAMUOTO") == "nimento" \
                and (("(" + lemma + ")") in d.get("WORDBASES", "")
                     or d.get("BASEFORM", "").startswith(lemma[:max(2, len(lemma) - 3)])):
            return True
    return False


def evaluate_nouns(tables, words, rules=None, cuts=None):
    all9 = six = 0
    per_slot = [0] * 9
    for w in words:
        got = paradigm_sim.noun_forms(w, tables, rules, cuts)
        ok = [got is not None and voikko_check.noun_form_ok(w, finmorph.NOUN_FORMS[k], got[k])
              for k in range(9)]
        for k in range(9):
            per_slot[k] += ok[k]
        all9 += all(ok)
        six += all(ok[k] for k in TABLE_SLOTS)
    return all9, six, per_slot


def evaluate_verbs(record_string, words):
    order = [(1, "pres"), (2, "past"), (7, "cond"), (4, "pp_sg"), (5, "pp_pl"),
             (6, "pass_past")]
    all7 = six = 0
    per = [0] * 7
    for w in words:
        slots, cut = paradigm_sim.verb_slots(w, record_string)
        stem = w[:len(w) - cut] if len(w) >= cut else None
        ok = []
        for slot, kind in order:
            ok.append(stem is not None and bool(slots[slot]) and
                      voikko_check.verb_form_ok(w, kind, stem + slots[slot]))
        ok.append(stem is not None and bool(slots[3]) and
                  passive_participle_ok(w, stem + slots[3]))
        for i, x in enumerate(ok):
            per[i] += x
        all7 += all(ok)
        six += all(ok[:6])
    return all7, six, per


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "data", "morphology")
    n_nouns = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    n_verbs = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    if not voikko_check.available():
        print("libvoikko is not installed; nothing measured")
        return
    loaded = sections.load(data)
    nouns = formsmod.load_frequent("noun", n_nouns)
    verbs = formsmod.load_frequent("verb", n_verbs)
    print("nouns and adjectives: %d words" % len(nouns))
    rules, cuts = paradigm_sim.load_rule_table(RULE_TABLE)
    for name, kw in (("the tables alone", {}),
                     ("the tables and the override rules", dict(rules=rules, cuts=cuts))):
        all9, six, per = evaluate_nouns(loaded.noun_tables(), nouns, **kw)
        print(" with %s:" % name)
        print("  all nine forms right: %d (%.1f%%)" % (all9, 100.0 * all9 / len(nouns)))
        print("  six row forms right (gen sg/pl, part pl/sg, ill sg/pl): %d (%.1f%%)"
              % (six, 100.0 * six / len(nouns)))
        print("  per form: " + ", ".join("%s %.1f%%" % (finmorph.NOUN_FORMS[k],
                                                         100.0 * per[k] / len(nouns))
                                         for k in range(9)))
    all7, vsix, vper = evaluate_verbs(loaded.verb_string(), verbs)
    names = ["pres", "past", "cond", "pp_sg", "pp_pl", "pass_past", "pass_part"]
    print("verbs: %d words" % len(verbs))
    print("  all seven forms right: %d (%.1f%%)" % (all7, 100.0 * all7 / len(verbs)))
    print("  six table forms right: %d (%.1f%%)" % (vsix, 100.0 * vsix / len(verbs)))
    print("  per form: " + ", ".join("%s %.1f%%" % (names[k], 100.0 * vper[k] / len(verbs))
                                     for k in range(7)))


if __name__ == "__main__":
    main()
